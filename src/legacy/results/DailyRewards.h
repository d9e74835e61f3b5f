#pragma once

#include <chrono>
#include <vector>

#include "core/screens/CanvasBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "legacy/Prelude.h"

namespace legacy {

/// The beginnings of a daily-reward screen. It opens and closes, and gives nothing.
class DailyRewards : public core::CanvasBase {
public:
    std::vector<Ref<ui::Image>> Days;
    SpritePtr ClaimedSprite, DefaultClaim;
    int DailRewardDay = 0;
    /// Days of the year: of the last claim, and today.
    int YearOfDaySaved = 0;
    int YearOfDayCurrent = 0;
    std::chrono::system_clock::time_point date;
    Ref<ui::Button> ClaimBtn;
    Ref<ui::Label> ButtonText;
    bool CanUse = true;

    /// Logs the two days when a reward would be due.
    void ClaimButton() {
        if (YearOfDaySaved >= YearOfDayCurrent) return;
        Log::Info("{}", YearOfDayCurrent);
        Log::Info("{}", YearOfDaySaved);
    }

    // These two do nothing.
    void LoadButton() {}
    void GetDay(int /*day*/) {}
};

}  // namespace legacy
