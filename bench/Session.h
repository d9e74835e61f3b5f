#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/Driver.h"
#include "app/SavedGame.h"

namespace bench {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start);

/// Reports the mean frame as the iteration's time, beside the median and the 99th percentile.
void ReportFrames(benchmark::State& state, std::vector<double> seconds);

/// The game, launched with no adverts on a data folder of its own.
class Session : public app::Driver {
public:
    explicit Session(const app::SavedGame& saved, int seed = 1);
    ~Session();

private:
    std::filesystem::path _folder;
};

}  // namespace bench
