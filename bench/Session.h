#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/Driver.h"
#include "app/SavedGame.h"

namespace bench {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start);

/// A data folder of this process's own beside the program, which is on the disk that it was built on: the system's
/// temporary folder may be in memory (tmpfs), where a sync costs nothing and a save's figures would mean nothing.
std::filesystem::path DiskFolder();
/// The type of file system that holds `folder`, as `stat -f` names it, or its magic number; "tmpfs" or "ramfs" for one
/// in memory.
std::string FileSystemOf(const std::filesystem::path& folder);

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
