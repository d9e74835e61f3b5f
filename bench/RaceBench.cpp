#include <benchmark/benchmark.h>

#include "Session.h"
#include "app/RacePilot.h"
#include "race/car/RaceCarController.h"
#include "race/flow/RaceController.h"
#include "race/track/TrackController.h"

namespace {

using namespace bench;
using namespace engine;
using race::RaceController;

constexpr int kTrackCount = 20;
/// The race whose track puts the most triangles on the screen at once.
constexpr int kBusiestRace = 18;

/// The game on its main screen, with someone at the wheel.
class RaceDay : public Session {
public:
    explicit RaceDay(const app::SavedGame& saved, int seed = 1) : Session(saved, seed) {
        WaitForScene("GameScene");
        Wait(1);
        pilot.Weave(seed);
    }

    app::RacePilot pilot{*this};
};

/// The seconds that each frame from the start to the finish line takes.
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
    return frames;
}

/// A frame simulated, drawn at 540 x 960 and finished.
void RaceFrame(benchmark::State& state) {
    for (auto _ : state) ReportFrames(state, TimeFrames(kBusiestRace, true));
}
BENCHMARK(RaceFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void RaceSimulation(benchmark::State& state) {
    for (auto _ : state) ReportFrames(state, TimeFrames(kBusiestRace, false));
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
/// The first race of each track is driven with a still finger, and the rest with a wandering one. The scenery reseeds
/// the random generator, so it is the touches, and the time spent over the boost offer, that set the races apart.
void RaceWinRate(benchmark::State& state) {
    constexpr int kRacesPerTrack = 5;
    // Move this on after tuning the rivals, so that they are not judged on the races they were tuned on.
    constexpr int kFirstSeed = 900'000;
    constexpr float kLongestHesitation = 3;
    const int levelsBelow = static_cast<int>(state.range(0));
    // The first two races' rivals are too near the lowest level for a car to be far below them.
    const int firstRace = levelsBelow == 0 ? 0 : 2;

    for (auto _ : state) {
        int races = 0, wins = 0, places = 0, frames = 0, framesChasing = 0;
        for (int race = firstRace; race < kTrackCount; ++race) {
            for (int run = 0; run < kRacesPerTrack; ++run, ++races) {
                const int seed = kFirstSeed + races;
                RaceDay day(app::ReadyToRace(race, -levelsBelow), seed);
                if (run == 0) day.pilot.HoldStill();
                day.pilot.afterFrame = [&] {
                    ++frames;
                    framesChasing += IsRivalInSight();
                };
                const int place = day.pilot.Race(RandomStream(seed).Range(0.0f, kLongestHesitation));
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
