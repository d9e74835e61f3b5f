#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/DataManager.h"
#include "engine/scene/Engine.h"

namespace {

using namespace core;

/// A whole save of a full board, to a real folder. The CPU time leaves out the wait for the disk.
void SaveGame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("kestrel-bench-{}", getpid());
    {
        const Engine engine({.dataDir = folder});
        for (int tile = 0; tile < TilesData::kMaxTiles; ++tile)
            CurrentItems()->CreateItem(std::make_shared<ItemData>(ItemData{tile, true, ItemType::Tires, tile + 1}));
        for (auto _ : state) DataManager::Instance().Save();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveGame)->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace
