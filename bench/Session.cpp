/*
 * Gives the benchmarks a clock helper, a data folder on disk, a report of frame times and a
 * running game. A `Session` writes its saved game into the folder before it launches, and removes
 * the folder when it ends.
 */
#include "Session.h"

#include <sys/vfs.h>
#include <unistd.h>

#include <map>
#include <numeric>

namespace bench {

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::filesystem::path DiskFolder() {
    // The process id keeps apart two runs of the same program, but sessions within one process
    // share this path.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / fmt::format("kestrel-bench-{}", getpid());
}

std::string FileSystemOf(const std::filesystem::path& folder) {
    static const std::map<long, std::string> kNames = {{0xEF53, "ext2/ext3/ext4"}, {0x58465342, "xfs"},
                                                       {0x9123683E, "btrfs"},      {0x01021994, "tmpfs"},
                                                       {0x858458F6, "ramfs"},      {0x794C7630, "overlayfs"}};
    struct statfs info {};
    if (statfs(folder.c_str(), &info) != 0) return "unknown";
    const auto name = kNames.find(static_cast<long>(info.f_type));
    return name == kNames.end() ? fmt::format("{:#x}", info.f_type) : name->second;
}

// Taken by value, as it is sorted here. Of 1200 frames, the median is at index 600 and the p99 at
// 1188; an empty list throws at the first `at`.
void ReportFrames(benchmark::State& state, std::vector<double> seconds) {
    std::ranges::sort(seconds);
    state.SetIterationTime(std::accumulate(seconds.begin(), seconds.end(), 0.0) / engine::Count(seconds));
    state.counters["median_ms"] = 1000 * seconds.at(seconds.size() / 2);
    state.counters["p99_ms"] = 1000 * seconds.at(seconds.size() * 99 / 100);
}

Session::Session(const app::SavedGame& saved, int seed) : _folder(DiskFolder()) {
    saved.WriteTo(_folder);
    Launch({.engine = {.dataDir = _folder, .seed = seed}, .publisher = {.ads = sdk::AdsMode::None}});
}

Session::~Session() {
    // The game goes before its folder; the base class would end it only after this body. The error
    // code keeps a failed removal from throwing out of a destructor.
    Kill();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

}  // namespace bench
