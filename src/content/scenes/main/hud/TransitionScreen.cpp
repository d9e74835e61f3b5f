/*
 * Builds the opaque screen that covers a change of scene, with a logo, a speeding car and a panel
 * for a tip. The car is a group, so a single moving object carries both its picture and its
 * streaks. An animator on the screen runs the entrance once and then hands over to an endless
 * rattle. The tips are given to `Transition` as a list, and their label starts without text.
 */
#include "content/scenes/main/hud/HudPieces.h"

#include "content/scenes/main/MainLayout.h"
#include "content/widgets/Widgets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "merge/hud/Transition.h"

namespace content {
namespace {

using namespace widgets;

constexpr const char* kTips[] = {
    "Drag left and right to steer.",
    "Drive over speed pads,<br>and keep clear of the slow ones.",
    "Cones, barrels and crates<br>cost you speed.",
    "Match the top rival's level<br>for a fair race.",
    "The first three places pay.<br>Only a win opens the next race.",
    "Hard and extreme races pay far more.",
    "Every fourth win<br>takes you to a new city.",
};

/// The logo pops up as the car drives in, and then the car rattles along.
Ref<Animator> AddAnimation(SceneObject& screen, Ref<SceneObject> logo, Ref<SceneObject> car) {
    // Both poses are computed from this resting place, not from where the car is at the moment, so
    // the offsets can't pile up over the loops. The car must therefore be in its final place
    // before this runs.
    const Vec3 home = car->LocalPosition();
    // The car starts 800 to the left and slows down as it nears home: halfway through, `OutCubic`
    // gives 0.875, which leaves 100 to go. `OutBack` passes 1 before it ends, so the logo swells a
    // little beyond full size and then settles.
    const auto arrive = [=](float progress) {
        logo->SetLocalScale(0.6f + 0.4f * Eased(Ease::OutBack, progress));
        car->SetLocalPosition(home - kRight * (800 * (1 - Eased(Ease::OutCubic, progress))));
    };
    // The sine is zero at both ends of the cycle, so the loop repeats without a jump. The car is
    // highest, 8 above home, in the middle.
    const auto cruise = [=](float progress) { car->SetLocalPosition(home + kUp * (8 * std::sin(progress * kPi))); };

    const auto animator = screen.Add<Animator>();
    // `next` finds the following state by its name, so the two strings must stay the same.
    animator->AddState({.name = "Arrive", .duration = 0.35f, .pose = arrive, .trigger = "Start", .next = "Cruise"});
    animator->AddState({.name = "Cruise", .duration = 0.22f, .loops = true, .pose = cruise});
    return animator;
}

SceneObject& AddSpeedingCar(SceneObject& screen) {
    SceneObject& car = Group(screen, "Car", {.y = -60, .size = 520});
    car.AddChild("Streaks", {-120, -20, 0})
        .Add<ParticleSystem>(
            ParticleSettings{.sprite = Sprite::Load("particles/streak"),
                             .playOnEnable = true,
                             .loop = true,
                             .rate = 40,
                             .shape = {.kind = EmitterShape::Box, .direction = -kRight, .scale = {40, 220, 0}},
                             .lifetime = 0.3f,
                             .speed = {1100, 1700},
                             .size = 30,
                             .colorOverLife = Gradient::Fade(0.1f, 0.4f),
                             .facing = ParticleFacing::Velocity,
                             .aspect = 7});
    Picture(car, "Picture", {}, "parts/body_19");
    return car;
}

}  // namespace

void AddTransitionScreen(MainScene& scene) {
    const auto transition =
        scene.AddScreen<merge::Transition>("Transition", core::CanvasID::Transition, main_layout::order::Transition);
    SceneObject& screen = transition->Object();
    // Opaque from its first frame: on the way back from a race, the scene changes in the next.
    Picture(screen, "Backdrop", {}, "backdrops/transition", {.stretch = true, .catchesHits = true});
    SceneObject& logo = Picture(screen, "Logo", {.y = 400, .width = 760, .height = 418}, "logo/logo")->Object();
    transition->anim = AddAnimation(screen, logo, AddSpeedingCar(screen));

    SceneObject& tip =
        Panel(screen, "Tip", {.y = -450, .width = 920, .height = 190}, {.color = palette::Navy, .radius = 44})
            ->Object();
    transition->text = Label(tip, "Text", {.width = -80, .height = -40}, {.size = 46, .wrap = true});
    transition->texts.assign(std::begin(kTips), std::end(kTips));
}

}  // namespace content
