/*
 * Runs a number through its life on a single progress value from 0 to 1, advanced by game time.
 * Each update derives the scale, the rise and the fade from it, and at 1 the object is destroyed.
 */
#include "engine/ui/FloatingNumber.h"

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace engine::ui {
namespace {

// Shares of the lifetime.
constexpr float kPopPeak = 0.1f;
constexpr float kPopEnd = 0.22f;
constexpr float kFadeStart = 0.7f;

constexpr float kPeakScale = 1.2f;

// Fast at first, then slowing: three quarters of the rise is done at half the lifetime.
float Risen(float progress) {
    return progress * (2 - progress);
}

// Grows from 0 to 1.2 over the first tenth, then shrinks back to 1 by 0.22; at 0.16 it is 1.1.
float PopScale(float progress) {
    return progress < kPopPeak ? kPeakScale * progress / kPopPeak
                               : Lerp(kPeakScale, 1.0f, InverseLerp(kPopPeak, kPopEnd, progress));
}

}  // namespace

Ref<FloatingNumber> FloatingNumber::Spawn(const Template<FloatingNumber>& source, SceneObject& parent, Vec2 offset,
                                          double number) {
    const Ref<FloatingNumber> spawned = source.Instantiate(parent);
    spawned->Object().SetLocalPosition({offset, 0});
    spawned->SetNumber(number);
    return spawned;
}

void FloatingNumber::SetNumber(double number) {
    label->SetText(format ? format(number) : fmt::format("{}", number));
}

void FloatingNumber::OnCreate() {
    _group = Object().Get<CanvasGroup>() ? Object().Get<CanvasGroup>() : Object().Add<CanvasGroup>();
    _group->catchesHits = false;
    // Remembered before the scale is zeroed, as every later scale is a multiple of it. The zero
    // keeps the number from showing at full size before its first update.
    _fullScale = Object().LocalScale();
    Object().SetLocalScale(0);
}

// Hidden in mid-air, it would otherwise turn up again when its parent does.
void FloatingNumber::OnDisable() {
    Object().Destroy();
}

void FloatingNumber::OnUpdate() {
    const float before = _progress;
    _progress = lifetime > 0 ? Clamp01(_progress + Time::Delta() / lifetime) : 1;
    // Adds only the rise since the last update, so a position set from elsewhere, such as the
    // offset in `Spawn`, is kept.
    Object().SetLocalPosition(Object().LocalPosition() + kUp * rise * (Risen(_progress) - Risen(before)));
    Object().SetLocalScale(_fullScale * PopScale(_progress));
    _group->SetAlpha(1 - InverseLerp(kFadeStart, 1, _progress));
    if (_progress == 1) Object().Destroy();
}

}  // namespace engine::ui
