#include <numeric>
#include <thread>

#include "Session.h"
#include "core/DataManager.h"
#include "core/records/TilesData.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/StoredFiles.h"

namespace {

using namespace bench;

app::SavedGame FullBoard() {
    app::SavedGame saved{.boxLevel = 1, .tiles = core::TilesData::kMaxTiles};
    for (int tile = 0; tile < saved.tiles; ++tile) saved.board.push_back({tile, core::kPartTypes[tile % 3], tile + 1});
    return saved;
}

/// From nothing to a drawn board with its parts, each frame paced and drawn as in the window. Models are built once in
/// a process, so only the first benchmark to run sees a true start: keep this one first.
void BootToBoard(benchmark::State& state) {
    constexpr std::chrono::microseconds kFrame{16'667};
    for (auto _ : state) {
        Clock::time_point lastFrame = Clock::now();
        const Clock::time_point start = lastFrame;
        Session game(FullBoard());
        while (!game.IsVisible("Tile0/PRF_ITEM_Body_1") || game.IsVisible("LoadingScreen")) {
            if (SecondsSince(start) > 30) return state.SkipWithError("The board did not show");
            const double seconds = SecondsSince(lastFrame);
            lastFrame = Clock::now();
            game.StepFor(seconds);
            game.Render();
            std::this_thread::sleep_until(lastFrame + kFrame);
        }
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(BootToBoard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// Frames of the main screen with 24 parts, simulated, drawn and finished, over five ticks of income; with a save point
/// at the start of every `saveEvery`th frame, timed with it, or none for 0. The counters add the commits handed and
/// the mean of the frames with a save point.
void RunMainScreen(benchmark::State& state, int saveEvery) {
    for (auto _ : state) {
        Session game(FullBoard());
        game.WaitFor("Tile23");
        game.Wait(1);
        game.Render();

        const std::uint64_t handed = engine::StoredFiles::Get().CommitsHanded();
        std::vector<double> frames(1200);
        std::vector<double> saving;
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const bool saves = saveEvery > 0 && frame % saveEvery == 0;
            const Clock::time_point start = Clock::now();
            if (saves) {
                core::DataManager::Instance().Save();
                engine::Prefs::Save();
            }
            game.Step();
            game.Render();
            frames[frame] = SecondsSince(start);
            if (saves) saving.push_back(frames[frame]);
        }
        state.counters["commits"] = static_cast<double>(engine::StoredFiles::Get().CommitsHanded() - handed);
        if (!saving.empty())
            state.counters["saving_ms"] =
                1000 * std::accumulate(saving.begin(), saving.end(), 0.0) / engine::Count(saving);
        ReportFrames(state, frames);
    }
}

/// A frame of the main screen with 24 parts, with no save point but those of the game.
void MainScreenFrame(benchmark::State& state) {
    RunMainScreen(state, 0);
}
BENCHMARK(MainScreenFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// The same frames with a save point every second of game time, the one at a race's outcome (`DataManager::Save` and
/// `Prefs::Save`), against none, each in a data folder on disk (`bench::DiskFolder`), whose file system is the label.
/// Their 20 save points are more than the 12 frames above the p99, so that a save point's cost on the game's thread
/// shows there: the two p99s are meant to be within 1 ms.
void MainScreenSaving(benchmark::State& state) {
    state.SetLabel(FileSystemOf(DiskFolder().parent_path()));
    RunMainScreen(state, static_cast<int>(state.range(0)));
}
BENCHMARK(MainScreenSaving)
    ->ArgName("saveEvery")
    ->Arg(0)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
