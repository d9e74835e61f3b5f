#pragma once

#include "engine/reflect/Describe.h"

namespace legacy {

/// How far a run of daily rewards has come. Nothing holds or saves it.
struct DailyReward {
    int DailyRewardDay = 0;
    int ClaimedDayOfYear = 0;

    /// Moves on by a day.
    void SetDailyRewardDay() { ++DailyRewardDay; }
    void SetClaimDay(int day) { ClaimedDayOfYear = day; }
};
BOOST_DESCRIBE_STRUCT(DailyReward, (), (DailyRewardDay, ClaimedDayOfYear))

}  // namespace legacy
