/*
 * Shows the leaderboard pop-up for rank changes and checks the returned rank, the saved rank, the
 * running count, the scrolling and the closing. The first test follows each pop-up by fixed waits,
 * so its checks belong to set moments of the animation. The second sets both durations to zero and
 * expects the end state at once.
 */
#include "merge/leaderboard/Leaderboard.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/StoredFiles.h"
#include "merge/leaderboard/Popup.h"
#include "play/PlayTest.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using Velloc::FakeLeaderboard::Leaderboard;
using Velloc::FakeLeaderboard::Popup;

using WorldRank = PlayTest;

TEST_F(WorldRank, ThePopUpCountsAndScrollsToThePlayersNewRow) {
    Start({});
    // Each step begins at the rank the last one left, so their order matters. From 7000, 100
    // places gained give 6900, 50 lost give 6950 and 6948 gained give 2. Ten more would pass the
    // top, so the rank stops at 1, and three lost from there give 4.
    const struct {
        int placesGained, rank;
        const char* row;
    } steps[] = {{100, 6900, "Row2"}, {-50, 6950, "Row18"}, {6948, 2, "Row1"}, {10, 1, "Row0"}, {-3, 4, "Row18"}};

    for (const auto& step : steps) {
        SCOPED_TRACE(step.rank);
        const auto board = Leaderboard::Instance();
        const int from = board->GetRank();
        int completions = 0;
        const auto done = [&] { ++completions; };
        EXPECT_EQ(step.placesGained > 0 ? board->ShowRankUp(step.placesGained, done)
                                        : board->ShowRankDown(-step.placesGained, done),
                  step.rank);
        // At once, as a loss of focus would: an overtake on the road may change the rank again by the frame's end.
        engine::StoredFiles::Get().CommitAndWait();
        EXPECT_THAT(data.Read("prefs.json"), testing::ContainsRegex(fmt::format("rank\": ?{}\\b", step.rank)));

        Wait(0.15);
        EXPECT_THAT(TextsOf("PlayerRow"), Contains(fmt::format("#{}", from)));
        EXPECT_FALSE(IsVisible(step.row));

        // Halfway through the count.
        Wait(0.87);
        const auto popup = engine::Scenes::Find<Popup>();
        // substr(1) drops the "#" before the number is read. Between 7000 and 6900 the middle is
        // 6950, and the tolerance is 1 + 0.03 * 100 = 4.
        EXPECT_NEAR(std::stoi(popup->playerRankCounter->label->Text().substr(1)), (from + step.rank) / 2.0,
                    1 + 0.03 * std::abs(from - step.rank));
        EXPECT_NEAR(popup->scrollView->VerticalNormalizedPosition(), step.placesGained > 0 ? 0.75 : 0.25, 0.02);

        Wait(1);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(IsVisible("PlayerRow"));
        EXPECT_THAT(TextsOf(step.row), IsSupersetOf({std::string("YOU"), fmt::format("#{}", step.rank)}));

        Tap("Leaderboard_PopUp/Close");
        Wait(0.3);
        EXPECT_FALSE(IsVisible("Leaderboard_PopUp"));
    }
}

TEST_F(WorldRank, WithNoDurationsThePopUpOpensAndClosesAtOnce) {
    Start({});
    const auto board = Leaderboard::Instance();
    board->data->popupAppearDuration = board->data->popupDisappearDuration = 0;
    board->ShowSameRank();
    Step();
    EXPECT_EQ(engine::Scenes::Find<Popup>()->popup->LocalScale().x, 1);
    EXPECT_THAT(TextsOf("PlayerRow"), Contains("#7000"));

    board->Hide();
    EXPECT_FALSE(IsVisible("Leaderboard_PopUp"));
}

}  // namespace
