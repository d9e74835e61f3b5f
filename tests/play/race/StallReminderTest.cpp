/*
 * Checks that the reminder shows while the car stands with no finger down, hides while one is
 * held, and stays away after the finish.
 */
#include "play/race/RaceTest.h"

namespace {

using StallReminder = RaceTest;

TEST_F(StallReminder, ShowsOnlyWhileThePlayerLeavesTheCarStanding) {
    const auto showsWithin = [&](double seconds) {
        return RunUntil([] { return IsVisible("StallReminder"); }, seconds);
    };
    StartRace(ReadyToRace(1));
    EXPECT_TRUE(showsWithin(1));
    Wait(5);
    EXPECT_TRUE(showsWithin(0.3));

    FingerDown({540, 300});
    EXPECT_FALSE(showsWithin(3));
    FingerUp();
    // Allows fifteen seconds, as the released car first has to come to rest.
    EXPECT_TRUE(showsWithin(15));

    pilot.DriveToFinish();
    EXPECT_FALSE(showsWithin(15));
}

}  // namespace
