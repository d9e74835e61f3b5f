#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "app/Driver.h"
#include "app/SavedGame.h"
#include "core/records/TilesData.h"

namespace {

app::SavedGame FullBoard() {
    app::SavedGame saved{.boxLevel = 1, .tiles = core::TilesData::kMaxTiles};
    for (int tile = 0; tile < saved.tiles; ++tile) saved.board.push_back({tile, core::kPartTypes[tile % 3], tile + 1});
    return saved;
}

/// A step and a drawing of the main screen with 24 parts, over five ticks of income. The drawing is read back too.
void MainScreenFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("kestrel-bench-{}", getpid());
    FullBoard().WriteTo(folder);
    app::Driver driver;
    driver.Launch({.engine = {.dataDir = folder}});
    driver.WaitFor("Tile23");
    driver.Wait(1);
    driver.Draw();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        driver.Step();
        benchmark::DoNotOptimize(driver.Draw());
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];

    driver.Kill();
    std::filesystem::remove_all(folder);
}
BENCHMARK(MainScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(1200)->UseRealTime();

}  // namespace
