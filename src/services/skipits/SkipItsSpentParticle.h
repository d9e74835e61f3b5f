#pragma once

#include "engine/animation/Animator.h"
#include "services/Prelude.h"

namespace services {

/// Plays an animation when a skip-it is spent on its offer.
class SkipItsSpentParticle : public Component {
public:
    std::string _rvLocation;
    /// Has a state with the trigger "Spent".
    Ref<Animator> _animatorCached;

    void Play();

private:
    void OnCreate() override;
};

}  // namespace services
