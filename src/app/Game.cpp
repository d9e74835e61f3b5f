#include "app/Game.h"

#include "content/Content.h"
#include "engine/config/Configs.h"
#include "engine/platform/Error.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StoredFiles.h"

namespace app {
namespace {

constexpr int kBootScene = 0;

Routine OpenAfterBoot(std::string scene) {
    co_await Until([] { return Scenes::CurrentIndex() > kBootScene; });
    if (Scenes::CurrentName() != scene) Scenes::Load(scene);
}

}  // namespace

Game::Game(const GameOptions& options) : _engine(options.engine) {
    DataFolder::Open();
    // Before the first frame: a cut commit that can't be completed stops the start.
    StoredFiles::Get();
    sdk::InstallLocalService(options.publisher);
    content::DefineContent();
    Configs::LoadAll();

    Scenes::Load(kBootScene);
    if (!options.scene.empty()) OpenAfterBoot(options.scene);
}

void Game::Step(double realSeconds) {
    _engine.Step(realSeconds);
    // Nothing is written after such a refusal, but a game that plays on would seem to have lost the player's saves.
    if (const std::string& refusal = StoredFiles::Get().Refusal(); !refusal.empty()) throw Error("{}", refusal);
}

}  // namespace app
