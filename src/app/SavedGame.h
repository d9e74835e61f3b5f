#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/ItemType.h"

namespace app {

/// One thing on the merge board.
struct BoardItem {
    int tile = 0;
    core::ItemType type = core::ItemType::Body;
    int level = 1;
    bool isOpened = true;

    auto operator<=>(const BoardItem&) const = default;
};

using Board = std::vector<BoardItem>;

/// A player's progress, for a play test or a benchmark to start from.
struct SavedGame {
    Board board;
    std::int64_t coins = 0;
    int wins = 0;
    int boxLevel = 0;
    int tiles = 6;  ///< unlocked
    int lockedTiles = 0;
    bool isTutorialPlayed = true;
    /// The three pointing hints of the main screen.
    bool areHintsDone = true;
    /// JSON that is merged over the save file, for any other field.
    std::string patch = "{}";
    std::string prefs = "{}";

    /// Writes `save.json` and `prefs.json`.
    void WriteTo(const std::filesystem::path& dataDir) const;
};

}  // namespace app
