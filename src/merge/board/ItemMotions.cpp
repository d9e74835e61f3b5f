#include "merge/board/ItemMotions.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace merge::item_motions {
namespace {

constexpr float kTouchSeconds = 0.1f;

std::string BreathingId(const SceneObject& item) {
    return fmt::format("{}BoxBounceEffect", item.InstanceId());
}

}  // namespace

void PopIn(SceneObject& item) {
    tween::PunchScale(item, Vec3(0.3f), 0.3f, 10, 0);
}

void StartBreathing(SceneObject& item) {
    tween::Scale(item, 0.8f, 1).Id(BreathingId(item)).Loops(tween::kForever, tween::Loop::Yoyo);
}

void StopBreathing(SceneObject& item) {
    tween::Kill(BreathingId(item));
    item.SetLocalScale(1);
}

void Pulse(SceneObject& item, float scale) {
    const std::string id = fmt::format("ItemChangeScaleAnimation{}", item.InstanceId());
    if (tween::IsPlaying(id)) return;
    tween::Sequence(item)
        .Id(id)
        .Append(tween::Scale(item, scale, kTouchSeconds))
        .Append(tween::Scale(item, 1, kTouchSeconds));
}

void Fade(SceneObject& item, Ref<ui::Image> picture, float alpha) {
    const std::string id = fmt::format("ItemFadeEffect{}", item.InstanceId());
    if (!tween::IsPlaying(id)) tween::Sequence(item).Id(id).Append(tween::Fade(picture, alpha, kTouchSeconds));
}

void Refuse(SceneObject& item, const std::string& key, float degrees) {
    const std::string id = "ItemDOFailedMergeAnimation" + key;
    if (!tween::IsPlaying(id)) tween::PunchRotation(item, {0, 0, degrees}, 0.5f).Id(id);
}

void Absorb(SceneObject& item, Vec3 tilePosition) {
    tween::Sequence(item)
        .Append(tween::ShakeScale(item, {0.5f, -0.1f, 0}, 0.2f, 7))
        .Join(tween::Move(item, tilePosition, 0.2f))
        .Append(tween::Scale(item, 1, 0.1f));
}

void StopAll(SceneObject& item) {
    tween::KillOwnedBy(item);
}

}  // namespace merge::item_motions
