#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <numeric>

#include "app/Driver.h"
#include "app/RacePilot.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/track/TrackController.h"

namespace {

using namespace engine;
using race::RaceController;
using Clock = std::chrono::steady_clock;

constexpr int kTrackCount = 20;
/// The race whose track puts the most triangles on the screen at once.
constexpr int kBusiestRace = 18;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The game on its main screen, on a data folder of its own.
class RaceDay : public app::Driver {
public:
    explicit RaceDay(const app::SavedGame& saved, int seed = 1) {
        saved.WriteTo(_folder);
        Launch({.engine = {.dataDir = _folder, .seed = seed}, .publisher = {.ads = sdk::AdsMode::None}});
        WaitForScene("GameScene");
        Wait(1);
        pilot.Weave(seed);
    }

    ~RaceDay() {
        Kill();
        std::filesystem::remove_all(_folder);
    }

    app::RacePilot pilot{*this};

private:
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / fmt::format("kestrel-race-bench-{}", getpid());
};

/// The seconds that each frame from the start to the finish line takes, shortest first.
std::vector<double> TimeFrames(int race, bool isDrawn) {
    RaceDay day(app::ReadyToRace(race));
    day.pilot.Enter();
    if (isDrawn) day.Render();
    day.pilot.DeclineBoost();
    day.pilot.WaitForStart();
    if (isDrawn) day.Render();

    std::vector<double> frames;
    Clock::time_point frameStart = Clock::now();
    day.pilot.afterFrame = [&] {
        if (isDrawn) day.Render();
        frames.push_back(SecondsSince(frameStart));
        frameStart = Clock::now();
    };
    day.pilot.DriveToFinish();
    std::ranges::sort(frames);
    return frames;
}

/// Reports the mean frame as the time, beside the median and the 99th percentile.
void ReportFrames(benchmark::State& state, bool isDrawn) {
    for (auto _ : state) {
        const std::vector<double> frames = TimeFrames(kBusiestRace, isDrawn);
        state.SetIterationTime(std::accumulate(frames.begin(), frames.end(), 0.0) / Count(frames));
        state.counters["median_ms"] = 1000 * frames[frames.size() / 2];
        state.counters["p99_ms"] = 1000 * frames[frames.size() * 99 / 100];
    }
}

/// A frame simulated, drawn at 540 x 960 and finished.
void RaceFrame(benchmark::State& state) {
    ReportFrames(state, true);
}
BENCHMARK(RaceFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void RaceSimulation(benchmark::State& state) {
    ReportFrames(state, false);
}
BENCHMARK(RaceSimulation)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

/// All the work from the tap on the race button to the boost offer, with the race's first drawn frame.
void RaceLoad(benchmark::State& state) {
    for (auto _ : state) {
        RaceDay day(app::ReadyToRace(kBusiestRace));
        day.Render();
        const Clock::time_point start = Clock::now();
        day.pilot.Enter();
        day.Render();
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(RaceLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

bool IsRivalInSight() {
    constexpr double kSight = 100;
    return std::ranges::any_of(RaceController::CarsNpc(), [](const auto& rival) {
        const double lead =
            (rival->Progress() - RaceController::CarPlayer()->Progress()) * race::TrackController::TrackLength;
        return lead > 0 && lead < kSight;
    });
}

/// How often a player who holds the screen wins, over every track, with a car so many levels below the top rival's.
/// The first race of each track is driven with a still finger, and the rest with a wandering one.
void RaceWinRate(benchmark::State& state) {
    constexpr int kRacesPerTrack = 5;
    const int levelsBelow = static_cast<int>(state.range(0));
    // The first two races' rivals are too near the lowest level for a car to be far below them.
    const int firstRace = levelsBelow == 0 ? 0 : 2;

    for (auto _ : state) {
        int races = 0, wins = 0, places = 0, frames = 0, framesChasing = 0;
        for (int race = firstRace; race < kTrackCount; ++race) {
            for (int run = 0; run < kRacesPerTrack; ++run, ++races) {
                RaceDay day(app::ReadyToRace(race, -levelsBelow), races);
                if (run == 0) day.pilot.HoldStill();
                day.pilot.afterFrame = [&] {
                    ++frames;
                    framesChasing += IsRivalInSight();
                };
                const int place = day.pilot.Race();
                wins += place == 1;
                places += place;
            }
        }
        state.counters["races"] = races;
        state.counters["wins"] = wins;
        state.counters["mean_place"] = 1.0 * places / races;
        state.counters["rival_in_sight"] = 1.0 * framesChasing / frames;
    }
}
BENCHMARK(RaceWinRate)->Unit(benchmark::kSecond)->ArgName("levels_below")->Arg(0)->Arg(2)->Arg(6)->Iterations(1);

}  // namespace
