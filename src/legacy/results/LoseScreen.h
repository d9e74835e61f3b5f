#pragma once

#include "legacy/results/ResultScreenBase.h"

namespace legacy {

/// The older screen of a lost race. It costs places in the world, and changes no progress.
class LoseScreen : public ResultScreenBase {
public:
    void OnOpen() override;

    void SetFinisTime(float playerFinishTime, float opponentFinishTime) {
        ShowTimes(playerFinishTime, opponentFinishTime);
    }
    void CloseClaim();
};

}  // namespace legacy
