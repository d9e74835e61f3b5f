/*
 * Builds the widgets of the countdown and hands them to the components that drive them.
 * `RaceCountdownTweens` goes on the root first, because the light bar and the numbers fill in its
 * fields as they are built. The "GET READY!" words and the star burst don't use it: the words
 * follow an animator that `RaceCountdownView` holds, and the burst has a `RaceVfxView` of its own.
 */
#include "content/scenes/race/Countdown.h"

#include "content/sprites/Shapes.h"
#include "content/widgets/Widgets.h"
#include "race/hud/RaceCountdownTweens.h"
#include "race/hud/RaceCountdownView.h"
#include "race/hud/RaceVfxView.h"

namespace content {
namespace {

using namespace widgets;

constexpr float kNumbersHeight = 190;
constexpr float kLampSize = 76;
constexpr float kLampPitch = 100;

SceneObject& AddLamp(SceneObject& parent, float x, Color color) {
    SceneObject& lamp = Group(parent, "Lamp", {.x = x, .size = kLampSize});
    // The glow is 167 wide while the lamps stand 100 apart, so the light of one spills over its
    // neighbours.
    Picture(lamp, "Glow", {.size = 2.2f * kLampSize}, "effects/glow", {.color = color.WithAlpha(0.8f)});
    Picture(lamp, "Lens", {}, shapes::Bead(kLampSize / 2 - 1), {.color = color});
    Picture(lamp, "Glint", {.x = -10, .y = 12, .size = 48}, "effects/glow");
    return lamp;
}

// Fills `lights` with the red, orange and gold lamps in that order, then puts the green group in
// the last entry, so that one entry stands for all three green lamps.
void AddLightBar(SceneObject& root, race::RaceCountdownTweens& countdown) {
    SceneObject& bar = Panel(root, "LightBar", {.y = -260, .width = 340, .height = 126, .anchor = anchor::Top},
                             {.color = palette::Navy, .radius = 56, .edge = Edge::Raised, .catchesHits = false})
                           ->Object();
    SceneObject& face = Group(bar, "Face", {.y = shapes::kLip / 2});
    SceneObject& green = Group(bar, "Green", {.y = shapes::kLip / 2});
    const Color colors[] = {palette::Red, palette::Orange, palette::Gold};
    for (int i = 0; i < Count(colors); ++i) {
        // Centres the three lamps on the bar: x is -100, 0 and 100.
        const float x = static_cast<float>(i - 1) * kLampPitch;
        // The socket is a sibling of the lamp, not its child, so hiding the lamp leaves the dark
        // socket in view.
        Picture(face, "Socket", {.x = x, .size = kLampSize + 12}, shapes::Round(kLampSize / 2 + 5),
                {.color = palette::Ink});
        At(countdown.lights, i) = AddLamp(face, x, At(colors, i));
        AddLamp(green, x, palette::Green);
    }
    countdown.lights.back() = green;
    countdown.lightHolder = bar;
    // An empty object that only marks a place, 200 above the top edge. The bar is out of sight
    // there, as half its height is 63.
    countdown.lightOffscreen = Group(root, "LightBarHidden", {.y = 200, .size = 1, .anchor = anchor::Top});
}

void AddNumbers(SceneObject& root, race::RaceCountdownTweens& countdown) {
    constexpr int kArcs = 2;
    SceneObject& numbers = Group(root, "Numbers", {.y = kNumbersHeight, .size = 320});
    Picture(numbers, "Disc", {.size = 280}, shapes::Outlined(139), {.color = palette::Navy});
    SceneObject& ring = Group(numbers, "Ring");
    for (int i = 0; i < kArcs; ++i) {
        const auto arc = Picture(ring, "Arc", {.size = 300}, "gauge/ring", {.color = palette::Gold});
        arc->fill = ui::Fill::Radial;
        // The arcs start at -65 and 115 degrees and sweep 130 each. That leaves two gaps of 50,
        // without which the ring's turning couldn't be seen.
        arc->fillStartDegrees = 360.0f * static_cast<float>(i) / kArcs - 65;
        arc->fillSweepDegrees = 130;
    }
    countdown.numberText = Label(numbers, "Number", {.size = 200}, {.size = 160});
    countdown.numberTransform = countdown.numberText->Object();
    // The group sits on the parent of the disc, the ring and the number, so one alpha fades them
    // all.
    countdown.numberCanvasGroup = numbers.Add<ui::CanvasGroup>();
    countdown.numbersParent = numbers;
    countdown.ringTransform = ring;
}

/// Sweeps in from the left, and out to the right.
void AddGetReady(SceneObject& root) {
    constexpr float kSweep = 0.25f;
    SceneObject& words = Label(root, "GetReady", {.y = -30, .width = 700, .height = 110},
                               {.text = "GET READY!", .size = font::Title, .color = palette::Gold})
                             ->Object();
    // The animator keeps this function after `AddGetReady` returns, so it holds a `Ref` to the
    // words instead of the local reference.
    const auto pose = [words = Ref(&words)](float progress) {
        // `in` rises from 0 to 1 over the first quarter, 0.3 s of the 1.2, and `out` does so over
        // the last. So x starts a screen width to the left, rests at 0 in between and ends a
        // screen width to the right.
        const float in = Eased(Ease::OutBack, progress / kSweep);
        const float out = Eased(Ease::InBack, (progress - 1 + kSweep) / kSweep);
        words->SetActive(progress > 0 && progress < 1);
        words->SetLocalPosition({kScreenWidth * (in + out - 1), words->LocalPosition().y, 0});
    };
    // Hides the words from the start, as "Idle" has no pose that would do it. The end of the
    // sweep, at progress 1, hides them again.
    pose(0);

    const auto animator = root.Add<Animator>();
    animator->AddState({.name = "Idle"});
    animator->AddState({.name = "Sweep", .duration = 1.2f, .pose = pose, .trigger = "Start", .next = "Idle"});
    root.Add<race::RaceCountdownView>()->_countdownAnimator = animator;
}

void AddStartBurst(SceneObject& root) {
    SceneObject& burst = Group(root, "StartBurst", {.y = kNumbersHeight, .size = 1});
    // The system doesn't loop, so its 24 stars come in a single burst. Speeds and sizes are large
    // because they are in the units of the screen.
    burst.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("particles/star"),
                                               .duration = 0.1f,
                                               .bursts = {{24}},
                                               .shape = {EmitterShape::Circle, 150},
                                               .lifetime = {0.5f, 0.8f},
                                               .speed = {700, 1300},
                                               .size = {50, 90},
                                               .spin = {-240, 240},
                                               .color = {palette::Green, palette::Gold},
                                               .drag = 3,
                                               .sizeOverLife = {{0, 1}, {0.6f, 0.9f}, {1, 0}}});
    burst.Add<race::RaceVfxView>()->_playOnRaceStart = true;
}

}  // namespace

void AddCountdown(SceneObject& screen) {
    SceneObject& root = Group(screen, "Countdown");
    const auto countdown = root.Add<race::RaceCountdownTweens>();
    countdown->punchScaleStrength = 0.3f;
    countdown->waitBeforeLeave = 0.3f;
    countdown->leaveDuration = 0.5f;
    countdown->waitBeforeLeaveNumbers = 0.5f;
    AddLightBar(root, *countdown);
    AddStartBurst(root);
    AddNumbers(root, *countdown);
    AddGetReady(root);
}

}  // namespace content
