#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "app/SavedGame.h"
#include "core/DataManager.h"
#include "support/Heard.h"
#include "support/TempDir.h"

using app::Board;
using app::SavedGame;

/// Plays the real game, by touch, on a data folder of its own. It fails if an error was logged that the test didn't
/// take with `heard.TakeErrors()`.
class PlayTest : public testing::Test, protected app::Driver {
protected:
    using enum core::ItemType;

    PlayTest();
    ~PlayTest() override;

    /// Boots on whatever the data folder holds, and runs until the first scene after the loading screen has settled.
    void Start();
    void Start(const SavedGame& saved);
    /// Quits, lets the calendar run on, and starts again.
    void Restart(std::chrono::seconds timeAway = {});

    /// What a file in the data folder holds once every commit that the game has made is on disk.
    std::string OnDisk(const std::string& file) const;

    /// The board of the saved records, by tile.
    static Board SavedBoard();
    static std::int64_t Coins() { return core::CurrentMoney()->Coin; }

    /// Change these before `Start`.
    app::GameOptions options;
    int framesPerSecond = 60;

    TempDir data;
    Heard heard;
};

namespace app {
void PrintTo(const BoardItem& item, std::ostream* out);
}
