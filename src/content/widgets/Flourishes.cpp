/*
 * Builds decorations: turning rays, a pointing hand that can tap, and a stripe of light inside a
 * mask. The rays and the hand are moved by small components that advance by frame time on each
 * update. The stripe has no motion of its own, and is returned for the caller to move.
 */
#include "content/widgets/Flourishes.h"

#include "engine/ui/Mask.h"

namespace content::widgets {
namespace {

/// Turns its object clockwise for ever.
class Spin final : public Component {
    static constexpr float kDegreesPerSecond = 18;

    void OnUpdate() override { Object().Rotate({0, 0, -kDegreesPerSecond * Time::Delta()}); }
};

/// Brings a hand down on its object's position again and again, and spreads a ripple from each touch.
class Tapping final : public Component {
public:
    Tapping(Ref<SceneObject> hand, Ref<ui::Image> ripple) : _hand(hand), _ripple(ripple) {}

private:
    static constexpr float kPeriod = 0.9f;
    static constexpr float kLift = 34;

    void OnUpdate() override {
        // Runs from 0 to 1 every 0.9 seconds and wraps, so even a long frame leaves it in range.
        _phase = Repeat(_phase + Time::Delta() / kPeriod, 1);
        // Half a sine wave is 0 at both ends of the period, so the hand touches down as the phase
        // wraps. Halfway through it is 34 up at a scale of 1.04. The ripple meanwhile grows from
        // 0.3 to 1.2 and fades out.
        const float raised = std::sin(_phase * kPi);
        _hand->SetLocalPosition({0, -kLift * raised, 0});
        _hand->SetLocalScale(0.92f + 0.12f * raised);
        _ripple->Object().SetLocalScale(0.3f + 0.9f * _phase);
        _ripple->SetAlpha(1 - _phase);
    }

    Ref<SceneObject> _hand;
    Ref<ui::Image> _ripple;
    float _phase = 0;
};

}  // namespace

SceneObject& SunRays(SceneObject& parent, std::string name, const Box& box, Color color) {
    SceneObject& root = Group(parent, std::move(name), box.Or(620, 620));
    Picture(root, "Glow", {}, "effects/glow", {.color = color.WithAlpha(color.a * 0.55f)});
    Picture(root, "Rays", {}, "effects/sun_rays", {.color = color.WithAlpha(color.a * 0.7f)})->Object().Add<Spin>();
    return root;
}

SceneObject& Hand(SceneObject& parent, std::string name, const Box& box, const HandOptions& options) {
    // In fractions of the picture, near its top edge. As the pivot below, it puts the fingertip at
    // the centre of the tilt, so turning and scaling leave the tip in place.
    constexpr Vec2 kFingertip{0.43f, 0.94f};
    SceneObject& root = Group(parent, std::move(name), box.Or(190, 190));
    // The turn has an object of its own because Tapping overwrites the hand's position and scale.
    // The lift then also follows the tilted finger, and the root stays unturned.
    SceneObject& tilt = Group(root, "Tilt");
    tilt.Rotate({0, 0, options.degrees});

    Ref<ui::Image> ripple;
    // Added before the hand so that it lies beneath it, and clear until the first update sets its
    // alpha.
    if (options.taps) ripple = Picture(tilt, "Ripple", {}, "particles/ring", {.color = kWhite.WithAlpha(0)});
    const auto hand = Picture(tilt, "Picture", {}, "tutorial/hand");
    hand->GetRect().Place(ui::Placement::At(anchor::Center, {}, SizeOf(root), kFingertip));
    if (options.taps) tilt.Add<Tapping>(hand->Object(), ripple);
    return root;
}

SceneObject& Shine(SceneObject& parent, const Box& box, float startX) {
    SceneObject& window = Group(parent, "ShineMask", box);
    window.Add<ui::Mask>();
    // The stripe is 70% as wide as the window is high, up to 140: a window 100 high gives 70. Its
    // height is left open and so follows the window's.
    const float width = std::min(SizeOf(window).y * 0.7f, 140.0f);
    return Picture(window, "Shine", {.x = startX, .width = width}, "effects/shine", {.stretch = true})->Object();
}

}  // namespace content::widgets
