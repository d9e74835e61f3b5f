#include "merge/leaderboard/Leaderboard.h"

#include "play/PlayTest.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using Velloc::FakeLeaderboard::Leaderboard;

using WorldRank = PlayTest;

TEST_F(WorldRank, ThePopUpCountsAndScrollsToThePlayersNewRow) {
    Start({});
    const struct {
        int placesGained, rank;
        const char* row;
    } steps[] = {{100, 6900, "Row2"}, {-50, 6950, "Row18"}, {6948, 2, "Row1"}, {10, 1, "Row0"}, {-3, 4, "Row18"}};

    for (const auto& step : steps) {
        SCOPED_TRACE(step.rank);
        const auto board = Leaderboard::Instance();
        const std::string from = fmt::format("#{}", board->GetRank());
        int completions = 0;
        const auto done = [&] { ++completions; };
        EXPECT_EQ(step.placesGained > 0 ? board->ShowRankUp(step.placesGained, done)
                                        : board->ShowRankDown(-step.placesGained, done),
                  step.rank);
        EXPECT_THAT(data.Read("prefs.json"), testing::ContainsRegex(fmt::format("rank\": ?{}\\b", step.rank)));

        Wait(0.15);
        EXPECT_THAT(TextsOf("PlayerRow"), Contains(from));
        EXPECT_FALSE(IsVisible(step.row));

        Wait(2);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(IsVisible("PlayerRow"));
        EXPECT_THAT(TextsOf(step.row), IsSupersetOf({std::string("YOU"), fmt::format("#{}", step.rank)}));

        Tap("Leaderboard_PopUp/Close");
        Wait(0.3);
        EXPECT_FALSE(IsVisible("Leaderboard_PopUp"));
    }
}

}  // namespace
