/*
 * Provides what the pop-ups have in common: opening motions, a prize with rays and a moving shine,
 * a ready-made prize card, and confetti. The builders add objects under a given parent and return
 * handles, which the caller connects to its own component.
 */
#include "content/scenes/main/popups/PopUpKit.h"

#include "content/templates/ScreenParticles.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Mask.h"
#include "merge/popups/BounceOpening.h"

namespace content {

using namespace widgets;

// The value reaches 1.1 at 70% of the time and falls back to 1. The last key must stay at 1, or
// whatever uses the curve as a scale would end at the wrong size.
Curve PopEase() {
    return {{0, 0}, {0.7f, 1.1f}, {1, 1}};
}

void PopInWhenShown(SceneObject& object) {
    // The pose sets the scale outright, from 0.85 to 1, so it suits only objects that rest at a
    // scale of 1. The captured reference stays valid because the animator belongs to that same
    // object.
    const auto pop = [&object](float progress) {
        object.SetLocalScale(0.85f + 0.15f * Eased(Ease::OutBack, progress));
    };
    object.Add<Animator>()->AddState({.name = "PopIn", .duration = 0.2f, .pose = pop});
}

SceneObject& UndoScale(SceneObject& object, float scale) {
    object.SetLocalScale(scale);
    SceneObject& inside = Group(object, "TrueSize");
    // The two scales cancel out: 1.25 outside gives 0.8 inside. `scale` must not be zero.
    inside.SetLocalScale(1 / scale);
    return inside;
}

Prize AddPrize(SceneObject& parent, float y, const std::string& sprite) {
    constexpr float kSize = 330;
    SceneObject& rays = SunRays(parent, "Rays", {.y = y, .size = 600});
    const auto picture = Picture(parent, "Prize", {.y = y, .size = kSize}, sprite);
    // The mask clips the children of the picture, which is why the shine is added under it and not
    // beside it.
    picture->Object().Add<ui::Mask>(ui::Mask::Shape::Graphic);
    const Box stripe{.x = -merge::kShineReach, .width = 170, .height = kSize};
    return {rays, picture, Picture(picture->Object(), "Shine", stripe, "effects/shine", {.stretch = true})->Object()};
}

PrizeCard AddPrizeCard(SceneObject& parent, std::string name, const PrizeCardOptions& options) {
    const PopUpParts frame =
        PopUp(parent, std::move(name), {.title = options.title, .height = 1060, .closable = options.closable});
    const Prize prize = AddPrize(frame.body, 140, options.sprite);
    const auto heading = Label(frame.body, "Heading", {.y = -130, .width = -60, .height = 100},
                               {.text = options.heading, .size = font::Title, .color = palette::Gold});
    const auto explanation = Label(frame.body, "Explanation", {.y = -256, .width = -60, .height = 130},
                                   {.text = options.explanation, .wrap = true});
    return {frame, prize, heading, explanation};
}

void AddConfetti(SceneObject& card) {
    ParticleSettings confetti = screen_particles::Confetti(26);
    confetti.delay = 0.3f;
    confetti.lifetime = {1.1f, 1.6f};
    confetti.speed = {900, 2100};
    for (const float side : {-1.f, 1.f}) {
        // Each side leans towards the middle: the emitter at -400 throws up and to the right, the
        // one at 400 up and to the left.
        confetti.shape.direction = glm::normalize(Vec3(-0.35f * side, 1, 0));
        card.AddChild("Confetti", {400 * side, 120, 0}).Add<ParticleSystem>(confetti);
    }
}

}  // namespace content
