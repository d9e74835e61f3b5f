#include <benchmark/benchmark.h>

#include <filesystem>

#include "Session.h"
#include "core/DataManager.h"
#include "engine/scene/Engine.h"
#include "engine/storage/StoredFiles.h"

namespace {

using namespace core;
using bench::Clock;

/// The game's thread's wall-clock time for a save point of a full board: the nine records put into the save file, and
/// then the end of the frame. Handed off, the frame ends as the game's do, handing the commit to the writer thread;
/// written in place, the thread waits until the commit is on disk, as every save point did before the writer (then
/// with the save file alone). The hand-off is meant to take under a tenth of that. The data folder is beside the
/// program (`bench::DiskFolder`), on the disk that it was built on and never in memory, where a sync would cost
/// nothing: the label names its file system. The writer is drained between iterations, outside the time.
void SavePoint(benchmark::State& state, bool handsOff) {
    const std::filesystem::path folder = bench::DiskFolder();
    const std::string fileSystem = bench::FileSystemOf(folder.parent_path());
    if (fileSystem == "tmpfs" || fileSystem == "ramfs") return state.SkipWithError("The data folder is in memory");
    state.SetLabel(fileSystem);
    {
        const Engine engine({.dataDir = folder});
        for (int tile = 0; tile < TilesData::kMaxTiles; ++tile)
            CurrentItems()->CreateItem(std::make_shared<ItemData>(ItemData{tile, true, ItemType::Tires, tile + 1}));
        StoredFiles& files = StoredFiles::Get();
        files.WaitForDisk();
        for (auto _ : state) {
            const std::uint64_t handed = files.CommitsHanded();
            const Clock::time_point start = Clock::now();
            DataManager::Instance().Save();
            handsOff ? files.Run() : files.CommitAndWait();
            state.SetIterationTime(bench::SecondsSince(start));
            if (files.CommitsHanded() != handed + 1) {
                state.SkipWithError("A save point handed no commit");
                break;
            }
            files.WaitForDisk();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK_CAPTURE(SavePoint, HandedOff, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(500);
BENCHMARK_CAPTURE(SavePoint, WrittenInPlace, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(500);

}  // namespace
