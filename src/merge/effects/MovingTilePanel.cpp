/*
 * Animates a tile picture from its start to the middle of the screen and down to the board, with
 * four sparks around it. StartFlying sets the shared points `endTransform` and `middleScreen`,
 * which ThrowSpark then reads. The picture and the sparks use the same rise and drop times, so
 * they arrive together.
 */
#include "merge/effects/MovingTilePanel.h"

#include "core/DataManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "merge/board/MergeGame.h"
#include "services/remote/ABTestManager.h"

namespace merge {
namespace {

constexpr float kRiseSeconds = 0.7f;
constexpr float kDropSeconds = 0.3f;

}  // namespace

void MovingTilePanel::StartFlying() {
    SceneObject& picture = tileImage->Object();
    // The picture is placed and scaled before it is shown, so it doesn't flash up where its last
    // flight ended. The sparks also start from this position.
    picture.SetPosition(startTransform->Position());
    picture.SetLocalScale(1.5f);
    endTransform = MergeGame::Find()->mergePanel->Position();
    // Dividing the height by 1.4 puts the pause above the centre: on a height of 1400 it is at
    // 1000, not 700.
    middleScreen = {kScreenWidth / 2, kScreenHeight / 1.4f, 0};
    // Needs the picture's position and both points above; called earlier, the sparks would use
    // those of the previous flight.
    PlayParticleAnimation();

    // The tile is the board's from the press on, so that a save in mid-flight keeps it; the flight only shows it.
    core::CurrentTiles()->AddTile(services::ABTestManager::Instance().max_tile_amount);
    picture.SetActive(true);
    // The picture rises for 0.7 s, then drops for 0.3 s while it shrinks from 1.5 to 0.5. The
    // whole flight takes 1 s.
    tween::Sequence(this)
        .Append(tween::Move(picture, middleScreen, kRiseSeconds).Ease(Ease::OutBack))
        .Append(tween::Move(picture, endTransform, kDropSeconds))
        .Join(tween::Scale(picture, 0.5f, kDropSeconds))
        .OnComplete([this] {
            // The board's punch waits for the landing, although the tile was added at the start.
            tileImage->Object().SetActive(false);
            MergeGame::Find()->DoPunchScaleAnimation();
        });
}

void MovingTilePanel::PlayParticleAnimation() {
    // Each offset is added to `middleScreen`, so the sparks spread right, left, up and down around
    // the pausing picture.
    ThrowSpark(particle, {150, 0});
    ThrowSpark(particle2, {-190, 0});
    ThrowSpark(particle3, {0, 200});
    ThrowSpark(particle4, {0, -150});
}

void MovingTilePanel::OnCreate() {
    // Keeps the sparks out of sight until ThrowSpark activates them.
    for (const Ref<SceneObject>& spark : {particle, particle2, particle3, particle4}) spark->SetActive(false);
}

void MovingTilePanel::OnUpdate() {
    if (Input::WasKeyPressed(Key::U)) StartFlying();
}

void MovingTilePanel::ThrowSpark(Ref<SceneObject> spark, Vec2 offset) {
    spark->SetPosition(tileImage->Object().Position());
    spark->SetActive(true);
    // Reaches the board after 1 s, like the picture, and stays 0.2 s longer before it is hidden.
    tween::Sequence(spark)
        .Append(tween::Move(spark, middleScreen + Vec3(offset, 0), kRiseSeconds).Ease(Ease::OutBack))
        .Append(tween::Jump(spark, endTransform, 150, 1, kDropSeconds))
        .Wait(0.2f)
        .Call([spark] { spark->SetActive(false); });
}

}  // namespace merge
