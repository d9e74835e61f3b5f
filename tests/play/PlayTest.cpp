/*
 * Gives each test a game on its own folder and a fixed calendar, and starts, ends and restarts it.
 */
#include "play/PlayTest.h"

#include "autoplay/Boards.h"
#include "engine/platform/IsoTime.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/StoredFiles.h"

using namespace engine;

PlayTest::PlayTest() {
    options.engine.dataDir = data.Path();
    options.engine.calendarStart = ParseIsoTime("2030-01-01T12:00:00Z");
}

PlayTest::~PlayTest() {
    // The game ends first, so that errors logged on its way out are counted too.
    Kill();
    EXPECT_THAT(heard.TakeErrors(), testing::IsEmpty());
}

void PlayTest::Start() {
    Launch(options, framesPerSecond);
    // Scene 0 is the boot scene, so any higher index means that loading is over.
    if (!RunUntil([] { return Scenes::CurrentIndex() > 0; }, 5)) throw Error("The game did not boot");
    if (!options.scene.empty()) WaitForScene(options.scene);
    Wait(0.5);
}

void PlayTest::Start(const SavedGame& saved) {
    Kill();
    saved.WriteTo(data.Path());
    Start();
}

void PlayTest::Restart(std::chrono::seconds timeAway) {
    // Read while the game still runs, as the new calendar continues from its time.
    options.engine.calendarStart = Time::Calendar() + timeAway;
    Quit();
    Start();
}

std::string PlayTest::OnDisk(const std::string& file) const {
    if (IsRunning()) StoredFiles::Get().WaitForDisk();
    return data.Read(file);
}

Board PlayTest::SavedBoard() {
    return autoplay::SavedBoard();
}

void app::PrintTo(const BoardItem& item, std::ostream* out) {
    *out << autoplay::Describe({item});
}
