#include "play/PlayTest.h"

#include "engine/platform/IsoTime.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Scenes.h"

using namespace engine;

PlayTest::PlayTest() {
    options.engine.dataDir = data.Path();
    options.engine.calendarStart = ParseIsoTime("2030-01-01T12:00:00Z");
}

PlayTest::~PlayTest() {
    Kill();
    EXPECT_THAT(heard.TakeErrors(), testing::IsEmpty());
}

void PlayTest::Start() {
    Launch(options, framesPerSecond);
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
    options.engine.calendarStart = Time::Calendar() + timeAway;
    Quit();
    Start();
}

Board PlayTest::SavedBoard() {
    Board board;
    for (const auto& item : core::CurrentItems()->itemsData)
        board.push_back({item->ItemTileIndex, item->ItemType, item->ItemLevel, item->BoxIsOpened});
    std::ranges::sort(board);
    return board;
}

void app::PrintTo(const BoardItem& item, std::ostream* out) {
    *out << fmt::format("{}: {} {}{}", item.tile, EnumName(item.type), item.level, item.isOpened ? "" : " (boxed)");
}
