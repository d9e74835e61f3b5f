/*
 * Builds the short motions of items and of the board out of tweens. Most are kept from stacking by
 * an id made from the object's instance id or a key: while that id plays, a new request is
 * dropped, not queued. MakeRoom is different, as it holds no tween and moves the item one step per
 * call.
 */
#include "merge/board/ItemMotions.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace merge::item_motions {
namespace {

constexpr float kTouchSeconds = 0.1f;

// Start and stop must build the same id, or the endless loop would go on after the box is opened.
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
    // The loop can be cut off anywhere between full size and 0.8, so the scale is put right by
    // hand.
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
    // While a fade runs, the alpha of a later request is lost.
    if (!tween::IsPlaying(id)) tween::Sequence(item).Id(id).Append(tween::Fade(picture, alpha, kTouchSeconds));
}

tween::Tween Refuse(SceneObject& item, const std::string& key, float degrees) {
    const std::string id = "ItemDOFailedMergeAnimation" + key;
    return tween::IsPlaying(id) ? tween::Tween() : tween::PunchRotation(item, {0, 0, degrees}, 0.5f).Id(id);
}

void Absorb(SceneObject& item, Vec3 tilePosition) {
    // In the tile's own space, since the board may be wobbling, and only until the item is picked up again.
    const Ref<SceneObject> tile = item.Parent();
    const auto place = [&item, tile](Vec3 position) {
        if (item.Parent() == tile) item.SetLocalPosition(position);
    };
    const auto position = [&item] { return item.LocalPosition(); };
    // The shake and the move to the tile run together for 0.2 seconds, then the scale settles at 1
    // in another 0.1.
    tween::Sequence(item)
        .Append(tween::ShakeScale(item, {0.5f, -0.1f, 0}, 0.2f, 7))
        .Join(tween::To(item, position, place, tile->InverseTransformPoint(tilePosition), 0.2f))
        .Append(tween::Scale(item, 1, 0.1f));
}

void StopAll(SceneObject& item) {
    tween::KillOwnedBy(item);
}

void MakeRoom(const ui::RectTransform& item, const ui::RectTransform& tile, Vec2 picked, float clampDivision,
              float leastScale) {
    SceneObject& object = item.Object();
    const Vec2 here = object.Position();
    const Vec2 home = tile.Object().Position();
    // Is 1 when the held item is right on top and 0 from one item width away. With a width of 100
    // and a distance of 25 it is 0.75, and a leastScale of 0.9 then gives a scale of 0.925. The
    // width must not be 0.
    const float closeness = std::max(1 - glm::distance(picked, here) / item.Width(), 0.0f);
    const float scale = Lerp(1.0f, leastScale, closeness);
    object.SetLocalScale({scale, scale, 1});

    const Vec2 leeway = tile.Size() / clampDivision;
    // Aims at the side opposite the held item, then clamps around the tile's centre. A tile of 100
    // with a division of 20 allows 5 each way.
    const Vec2 target = glm::clamp(here - (picked - here) * scale, home - leeway, home + leeway);
    // Covers a share of the way that grows with frame time: a fifth at 0.02 seconds. Once the held
    // item is out of reach, it snaps home.
    object.SetPosition({closeness > 0 ? Lerp(here, target, Time::Delta() * 10) : home, 0});
}

void PunchBoard(SceneObject& board) {
    // One fixed id, so touches on different items share a single punch.
    const std::string id = "MergeBoardDoPunchScaleAnimation";
    if (!tween::IsPlaying(id)) tween::PunchScale(board, Vec3(-0.005f), 0.3f).Id(id);
}

}  // namespace merge::item_motions
