#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "merge/Prelude.h"

namespace merge {

/// A shine sweeps from the negative of this local x to it.
inline constexpr float kShineReach = 300;

/// The opening of a prize pop-up: the card bounces in, then the words, then the picture, which a shine crosses and
/// which goes on breathing.
struct BounceOpening {
    std::string openId;
    std::string idleId;

    Ref<SceneObject> popUp;
    Ref<SceneObject> header;
    Ref<SceneObject> title;
    Ref<SceneObject> explanation;
    Ref<SceneObject> button;
    Ref<SceneObject> circle;
    Ref<SceneObject> picture;
    Ref<SceneObject> shine;
    /// Optional: a stand-in for `button`, which grows with it.
    Ref<SceneObject> otherButton;
    /// Optional: sways sideways while the picture breathes.
    Ref<SceneObject> arrow;
    /// Of the step in which the button, the circle and the picture appear.
    float revealSeconds = 0.1f;

    /// Returns the opening, to which more can be added.
    tween::Sequence Play() const;
    /// Ends this pop-up's opening and idle, and no other pop-up's, and puts the pieces at rest.
    void Stop() const;

private:
    void PlayIdle() const;
};

}  // namespace merge
