/*
 * Shows a new part flying to the car. SetUp stores the part and places its picture, then
 * StartFlying throws the sparks and starts the flight. Land ends a flight, whether it is complete
 * or cut short by the next SetUp, and hands the stored part to CarControl. SetUp must come first,
 * because the flight and the sparks use what it stored.
 */
#include "merge/effects/FlyingItemPanel.h"

#include "engine/camera/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "merge/board/CarAttributes.h"
#include "merge/garage/CarControl.h"

namespace merge {
namespace {

constexpr float kFlightSeconds = 0.5f;

}  // namespace

void FlyingItemPanel::SetUp(core::ItemType partType, int partLevel, SpritePtr partSprite) {
    // Must come before the fields are overwritten: Land passes on the stored type, level and
    // picture, which still describe the earlier part here.
    if (_flight.IsPlaying()) Land();
    _partType = partType;
    _partLevel = partLevel;
    _partSprite = std::move(partSprite);
    partImage->SetSprite(_partSprite);
    partImage->Object().SetPosition(startTransform->Position());
    partImage->Object().SetLocalScale(1);
}

void FlyingItemPanel::StartFlying() {
    // The sparks go first, while the picture is still at its starting point, because they take
    // their own start from it.
    AttributeParticle();
    partImage->Object().SetActive(true);
    // The car's place in the world is turned into a screen point once, at take-off; the flight
    // doesn't follow later camera movement. The depth is dropped below by setting z to 0.
    endTransform = Camera::Main()->WorldToScreenPoint(carControl->upgradeParticleMaterial->Position());
    _flight = tween::Sequence(this)
                  .Append(tween::Move(partImage, Vec3(Vec2(endTransform), 0), kFlightSeconds).Ease(Ease::OutBack))
                  .Join(tween::Scale(partImage, 0, kFlightSeconds))
                  .OnComplete([this] { Land(); });
}

void FlyingItemPanel::Land() {
    // When a flight is cut short, this keeps the old tween from moving the picture on and landing
    // a second time.
    _flight.Kill();
    partImage->Object().SetActive(false);
    TriggerUpgradeAction();
}

void FlyingItemPanel::TriggerUpgradeAction() {
    CarControl::instance->PlayUpgradePrtclandAnim(_partType, _partLevel, _partSprite);
}

void FlyingItemPanel::AttributeParticle() {
    // The other three aim relative to the picture: with it at (500, 800, 0), the second spark
    // rises to (500, 1000, 0). The negative jump powers bend the last two arcs the other way.
    const Vec3 picture = partImage->Object().Position();
    // The first one aims from wherever its last jump left it.
    ThrowSpark(particle, particle->Position() + Vec3{200, 250, 0}, 250);
    ThrowSpark(particle2, picture + Vec3{0, 200, 0}, 150);
    ThrowSpark(particle3, picture + Vec3{100, -300, 0}, -250);
    ThrowSpark(particle4, picture + Vec3{200, -150, 0}, -350);
}

void FlyingItemPanel::AttributeParticle2() {
    attractorParticle->Play();
}

// Rises to `apex` in 0.25 s, jumps to the attribute row in 0.5 s and rests there for 0.2 s, so a
// spark is visible for 0.95 s. The row is chosen by `_partType` at the throw, so a later SetUp
// doesn't redirect it.
void FlyingItemPanel::ThrowSpark(Ref<SceneObject> spark, Vec3 apex, float jumpPower) {
    // Hiding it wipes the trail of its last flight.
    spark->SetActive(false);
    spark->SetPosition(partImage->Object().Position());
    spark->SetActive(true);
    tween::Sequence(spark)
        .Append(tween::Move(spark, apex, 0.25f))
        .Append(tween::Jump(spark, CarAttributes::Instance().GetAttributeImagePos(_partType), jumpPower, 1, 0.5f))
        .Wait(0.2f)
        .Call([spark] { spark->SetActive(false); });
}

}  // namespace merge
