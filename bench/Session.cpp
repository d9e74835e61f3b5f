#include "Session.h"

#include <unistd.h>

#include <numeric>

namespace bench {

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void ReportFrames(benchmark::State& state, std::vector<double> seconds) {
    std::ranges::sort(seconds);
    state.SetIterationTime(std::accumulate(seconds.begin(), seconds.end(), 0.0) / engine::Count(seconds));
    state.counters["median_ms"] = 1000 * seconds.at(seconds.size() / 2);
    state.counters["p99_ms"] = 1000 * seconds.at(seconds.size() * 99 / 100);
}

Session::Session(const app::SavedGame& saved, int seed)
    : _folder(std::filesystem::temp_directory_path() / fmt::format("kestrel-bench-{}", getpid())) {
    saved.WriteTo(_folder);
    Launch({.engine = {.dataDir = _folder, .seed = seed}, .publisher = {.ads = sdk::AdsMode::None}});
}

Session::~Session() {
    Kill();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

}  // namespace bench
