#include "app/Game.h"

#include "content/Content.h"
#include "engine/config/Configs.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"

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
    sdk::InstallLocalService(options.publisher);
    content::DefineContent();
    Configs::LoadAll();

    Scenes::Load(kBootScene);
    if (!options.scene.empty()) OpenAfterBoot(options.scene);
}

}  // namespace app
