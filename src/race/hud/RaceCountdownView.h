#pragma once

#include "engine/animation/Animator.h"
#include "race/Prelude.h"

namespace race {

/// Sets off an animation as the countdown begins.
class RaceCountdownView : public Component {
public:
    /// Has the trigger "Start".
    Ref<Animator> _countdownAnimator;

private:
    void OnCreate() override;
};

}  // namespace race
