#include <thread>

#include "Session.h"
#include "core/records/TilesData.h"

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

/// A frame of the main screen with 24 parts, simulated, drawn and finished, over five ticks of income.
void MainScreenFrame(benchmark::State& state) {
    for (auto _ : state) {
        Session game(FullBoard());
        game.WaitFor("Tile23");
        game.Wait(1);
        game.Render();

        std::vector<double> frames(1200);
        for (double& seconds : frames) {
            const Clock::time_point start = Clock::now();
            game.Step();
            game.Render();
            seconds = SecondsSince(start);
        }
        ReportFrames(state, frames);
    }
}
BENCHMARK(MainScreenFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
