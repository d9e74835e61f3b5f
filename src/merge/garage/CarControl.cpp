/*
 * Dresses the player's car and moves it. OnCreate takes the saved cosmetics and the highest part
 * levels, OnStart builds the car from them, and later calls swap single parts or try on looks. The
 * level fields say which models are showing, and the exhaust and paint code reads them, so a level
 * has to be set before the code that depends on it runs. Looks tried on here are never written to
 * the saved car, which is how LoadDefaultCar can bring the saved ones back.
 */
#include "merge/garage/CarControl.h"

#include "core/DataManager.h"
#include "core/screens/CanvasManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "merge/garage/CarParts.h"
#include "merge/garage/GarageCanvas.h"

namespace merge {
namespace {

using core::ItemType;

constexpr float kTurnSeconds = 0.45f;
constexpr float kBackfireSeconds = 3;
constexpr float kLaneChangeSeconds = 1.04f;
constexpr float kLeftLaneX = -3;
constexpr float kRightLaneX = 0;

// Does nothing when the garage screen can't be found.
void ShowPreviewBadge(bool shown) {
    if (const auto screen = core::CanvasManager::Instance().GetCanvas<GarageCanvas>()) screen->ShowPreview(shown);
}

/// A save may name a look that the game doesn't have.
void KeepAmong(int lookCount, int& savedIndex, const char* kind) {
    // With 5 paints, a saved 4 stays and a saved 5 becomes 0. The reference points into the saved
    // car, so the correction is made there and not on a copy.
    if (savedIndex < lookCount) return;
    Log::Warning("There is no {} {}, so the car goes without", kind, savedIndex);
    savedIndex = 0;
}

}  // namespace

void CarControl::OnCreate() {
    // The first car created keeps the static slot; a later one doesn't replace it.
    if (!instance) instance = this;
    const auto saved = core::CurrentCar();
    // These run before OnStart, because LoadCar uses the saved indices to look into the same three
    // lists.
    KeepAmong(Count(carMats), saved->selectedColorIndex, "paint");
    KeepAmong(Count(stickers), saved->selectedStickerIndex, "sticker");
    KeepAmong(Count(underlights), saved->selectedUnderlightIndex, "underglow");
    topSpeed = saved->CarTopSpeed;
    const auto items = core::CurrentItems();
    bodyLevel = items->GetHighestItemLevelByType(ItemType::Body);
    tiersLevel = items->GetHighestItemLevelByType(ItemType::Tires);
    engineLevel = items->GetHighestItemLevelByType(ItemType::Engine);
}

void CarControl::OnStart() {
    LoadCar(bodyLevel, tiersLevel);
    if (!anim) anim = Object().GetInChildren<Animator>();
}

void CarControl::OnUpdate() {
    // The spin waits for the time that SetRotation sets, so it doesn't work against a turn in
    // progress. At the default 15 degrees a second, a full round takes 24 seconds.
    if (carInGarage && Time::Now() >= _timeForRotate) garageRotator->Rotate({0, rotateSpeed * Time::Delta(), 0});
}

void CarControl::LoadCar(int newBodyLevel, int tierLevel) {
    car_parts::ShowOnly(bodyList, newBodyLevel);
    // Has to be set before LoadExhoust and LoadColor, which both find the model through Body().
    bodyLevel = newBodyLevel;
    LoadExhoust();
    TiersUpgrade(tierLevel);
    LoadColor();
    LoadUnderlight();
    LoadSticker();
}

// Only adds flames. A caller that replaces them runs RemoveFlames first, or the old ones would
// burn on beside the new.
void CarControl::LoadExhoust() {
    // Engine levels start at 1 and the list at 0, so level 3 takes entry 2.
    const auto flames = car_parts::AttachToExhausts(Body(), At(EngineParticleList, engineLevel - 1));
    activeExhousts.insert(activeExhousts.end(), flames.begin(), flames.end());
}

void CarControl::LoadColor() {
    ShowPaint(core::CurrentCar()->selectedColorIndex);
}

// Switches one underglow on and hides no other; ChangeUnderlight is the one that swaps them.
void CarControl::LoadUnderlight() {
    At(underlights, core::CurrentCar()->selectedUnderlightIndex)->SetActive(true);
}

void CarControl::LoadSticker() {
    At(stickers, core::CurrentCar()->selectedStickerIndex)->SetActive(true);
}

// Goes through the preview methods with the saved indices, so whatever was tried on gets hidden or
// painted over, and yaw 0 turns the car straight.
void CarControl::LoadDefaultCar() {
    const auto saved = core::CurrentCar();
    ChangeCarColor(saved->selectedColorIndex, 0);
    ChangeSticker(saved->selectedStickerIndex, 0);
    ChangeUnderlight(saved->selectedUnderlightIndex, 0);
}

void CarControl::ChangeCarColor(int index, float yaw) {
    ShowPaint(index);
    SetRotation(yaw);
    // The badge depends on ownership alone: a paint that is owned but not equipped doesn't show
    // it.
    ShowPreviewBadge(!core::CurrentCar()->CheckColorListHasIndex(index));
}

void CarControl::ChangeSticker(int index, float yaw) {
    car_parts::ShowOnly(stickers, index);
    SetRotation(yaw);
    ShowPreviewBadge(!core::CurrentCar()->CheckStickerListHasIndex(index));
}

void CarControl::ChangeUnderlight(int index, float yaw) {
    car_parts::ShowOnly(underlights, index);
    SetRotation(yaw);
    ShowPreviewBadge(!core::CurrentCar()->CheckUnderlightListHasIndex(index));
}

void CarControl::PlayUpgradePrtclandAnim(ItemType upgrade, int partLevel, SpritePtr partSprite) {
    switch (upgrade) {
        case ItemType::Tires: TiersUpgrade(partLevel); break;
        case ItemType::Engine: EngineUpgrade(partLevel); break;
        case ItemType::Body: BodyUpgrade(partLevel); break;
        case ItemType::None: break;
    }
    // The picture is set before the burst plays, so that its particles carry the new part.
    upgradeParticleMaterial->Get<ParticleSystem>()->SetSprite(std::move(partSprite));
    anim->SetTrigger("Powerup");
    upgradeParticle->Play();
}

void CarControl::BodyUpgrade(int level) {
    // The flames hang on the pipes of the old body, so they are removed and made again on the new
    // one.
    RemoveFlames();
    car_parts::ShowOnly(bodyList, level);
    bodyLevel = level;
    LoadExhoust();
    // Paint 0 differs from body to body, and the new model has a renderer of its own, so the paint
    // is applied again.
    LoadColor();
}

void CarControl::TiersUpgrade(int level) {
    car_parts::ShowTyres(tiersList, level);
    tiersLevel = level;
}

void CarControl::EngineUpgrade(int level) {
    // The backfire copies stay out of `activeExhousts`. RemoveFlames therefore leaves them alone,
    // and each ends by its own timer.
    for (const auto& backfire : car_parts::AttachToExhausts(Body(), engineUpgradeParticle))
        backfire->Destroy(kBackfireSeconds);
    RemoveFlames();
    // LoadExhoust picks the flame by this field, so it changes first.
    engineLevel = level;
    LoadExhoust();
}

// An equal level is no upgrade: with level 3 showing, 4 gives true and 3 gives false.
bool CarControl::CheckUpgrade(ItemType part, int level) const {
    switch (part) {
        case ItemType::Body: return bodyLevel < level;
        case ItemType::Engine: return engineLevel < level;
        case ItemType::Tires: return tiersLevel < level;
        case ItemType::None: break;
    }
    return false;
}

void CarControl::SetRotation(float yaw) {
    tween::Rotate(garageRotator, {0, yaw, 0}, kTurnSeconds);
    // Each turn puts the idle spin off again. With the default wait of 2, a turn at time 10 ends
    // at 10.45 and the spin resumes at 12.
    _timeForRotate = Time::Now() + waitTimeForRotate;
}

void CarControl::LastikIziAc() {
    prtclLastik->Play();
}

void CarControl::LastikIziKapa() {
    prtclLastik->Stop();
}

void CarControl::GoLeft() {
    ChangeLane("OvertakeLeft", kLeftLaneX);
}

void CarControl::GoRight() {
    ChangeLane("OvertakeRight", kRightLaneX);
}

void CarControl::UpdateData() const {
    core::CurrentCar()->CarTopSpeed = topSpeed;
}

void CarControl::ShowPaint(int index) {
    // With index 0 on a level 4 body this is entry 4 of `defaultCarMats`; index 2 is entry 2 of
    // `carMats` on every body.
    car_parts::Paint(Body(), index == 0 ? At(defaultCarMats, bodyLevel) : At(carMats, index));
}

void CarControl::RemoveFlames() {
    // The exchange empties the list before the flames go, so it keeps no destroyed objects and a
    // second call finds nothing to do.
    for (const Ref<SceneObject>& flame : std::exchange(activeExhousts, {})) flame->Destroy();
}

// `x` is a place and not a step, so going left twice still ends at -3.
void CarControl::ChangeLane(const std::string& trigger, float x) {
    anim->SetTrigger(trigger);
    tween::Move(garageRotator, tween::Axis::X, x, kLaneChangeSeconds);
}

}  // namespace merge
