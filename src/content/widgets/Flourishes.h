#pragma once

#include "content/widgets/Basics.h"

/// Widgets that draw the eye. All let touches through, and those that move do so without tweens, so killing every tween
/// doesn't stop them.
namespace content::widgets {

/// A glow with slowly turning rays, usually 620 across, to go behind a prize. Returns the root, which is free to scale.
SceneObject& SunRays(SceneObject& parent, std::string name, const Box& box,
                     Color color = palette::Lighter(palette::Cyan, 0.5f));

struct HandOptions {
    /// Whether it keeps tapping, with a ripple. Without, it stays still for its owner to move.
    bool taps = true;
    /// Anticlockwise about the fingertip; at 0 the finger points straight up.
    float degrees = 25;
};

/// A pointing hand, usually 190 across. The box's centre and the returned root are at the fingertip.
SceneObject& Hand(SceneObject& parent, std::string name, const Box& box, const HandOptions& options = {});

/// A stripe of light that shows only inside the box. Returns the stripe, which waits at `startX` for its owner to sweep
/// it across.
SceneObject& Shine(SceneObject& parent, const Box& box = {}, float startX = -300);

}  // namespace content::widgets
