#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tutorial/board/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace TutorialGarage {

class MergeGame;

/// The tutorial's box button. Every tenth tap brings a box, and once its timer is started it also taps by itself.
class TapComponent : public Component {
public:
    static constexpr int kTapsPerBox = 10;

    /// At each of the player's taps that counts.
    static inline StaticEvent<> OnBoxTap;

    bool IsActive = true;
    bool StartTimer = false;
    /// Towards the next box.
    int tapCounter = 0;
    /// The share of the way to its target that the bar goes in a second.
    float lerpSpeed = 0.5f;
    /// Seconds between the taps that come by themselves.
    float fillCooldown = 1;

    Ref<MergeGame> _mergeGame;
    Ref<ui::Image> _tapFillImage;
    Ref<ParticleSystem> _tapParticleSystem;
    Ref<ui::Label> tapCounter_TXT;

    /// The player's tap.
    void Click();
    /// Counts one tap.
    void Fill();

private:
    void OnStart() override { fillTimer = fillCooldown; }
    void OnUpdate() override;

    bool CanFill() const;
    void MoveBar();

    float fillTimer = 0;
    float targetFillAmount = 0;
    bool isLerping = false;
};

}  // namespace TutorialGarage
