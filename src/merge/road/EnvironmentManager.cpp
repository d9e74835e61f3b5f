/*
 * Shows one city's set of objects and keeps the scenery, barrier and road animators at a common
 * speed. The number of races won picks the city, and the items data sets the cruising speed.
 * `OnStart` must open a city before it sets the speed, because `PlayAt` also writes to `roadAnim`,
 * which `OpenSpesificCity` assigns.
 */
#include "merge/road/EnvironmentManager.h"

#include "core/DataManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

namespace merge {
namespace {

constexpr int kLowestCarLevel = 3;
constexpr float kLowestSpeed = 0.4f;
constexpr float kLevelsPerSpeed = 10;
constexpr float kNosExtraSpeed = 5;
constexpr float kNitroExtraSpeed = 3;
constexpr float kNitroSeconds = 2;
constexpr float kDebugSpeedStep = 0.1f;

}  // namespace

void EnvironmentManager::OnEnable() {
    core::DataManager::Instance().ObservableItemsData.SubscribeOnce(this, &EnvironmentManager::LoadItesmData);
}

void EnvironmentManager::OnDisable() {
    // On shutdown the data manager may already be gone.
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableItemsData.Unsubsribe(this, &EnvironmentManager::LoadItesmData);
}

void EnvironmentManager::OnStart() {
    for (const auto* list : {&environments, &roads, &symbols, &barriers})
        for (const Ref<SceneObject>& object : *list) object->SetActive(false);
    OpenCurrentCity();
    SetAnimationSpeed();
}

void EnvironmentManager::OnUpdate() {
    if (Input::WasKeyPressed(Key::C)) UpgradeCity();
    if (Input::WasKeyPressed(Key::A)) AnimationSpeedUp();
}

void EnvironmentManager::OpenSpesificCity(int cityIndex) {
    for (int city = 0; city < CityCount(); ++city)
        if (city != cityIndex) ShowCity(city, false);
    // Shown last, so an object that several cities share stays visible.
    ShowCity(cityIndex, true);
    roadAnim = At(roads, cityIndex)->Get<Animator>();
    // Each road has its own animator, so the new one takes over the speed that the scenery is
    // running at.
    roadAnim->speed = environmentAnim->speed;
}

void EnvironmentManager::OpenCurrentCity() {
    // With 9 wins this is city 2; with 23 it is city 0 again.
    OpenSpesificCity(CityOfWins(core::CurrentCar()->winedRaceCount));
}

void EnvironmentManager::LoadItesmData(const core::ItemsData& items) {
    // Level 3 gives 0.4 and level 8 gives 0.9. With no items the speed stays as it was.
    if (items.GetItemsCount() > 0)
        animationSpeed = (items.GetCarLevel() - kLowestCarLevel) / kLevelsPerSpeed + kLowestSpeed;
}

void EnvironmentManager::NosSpeedUP(float start, float wait, float end) {
    // Captured once, so the boost returns to the speed it started from: 0.9 rises to 5.9 and falls
    // back to 0.9.
    const float cruise = animationSpeed;
    const auto playAt = [this](double speed) { PlayAt(speed); };
    tween::Sequence(this)
        .Append(tween::Value(this, cruise, cruise + kNosExtraSpeed, start, playAt))
        .Wait(wait)
        .Append(tween::Value(this, cruise + kNosExtraSpeed, cruise, end, playAt));
}

void EnvironmentManager::ComboNitro() {
    tween::Value(this, animationSpeed, animationSpeed + kNitroExtraSpeed, kNitroSeconds, [this](double speed) {
        // The second loop runs backwards, so the speed climbs for two seconds and drops for two.
        PlayAt(speed);
    }).Loops(2, tween::Loop::Yoyo);
}

void EnvironmentManager::UpgradeCity() {
    cityCounter = (cityCounter + 1) % CityCount();
    OpenSpesificCity(cityCounter);
}

void EnvironmentManager::AnimationSpeedUp() {
    animationSpeed += kDebugSpeedStep;
    core::DataManager::Instance().envData.animSpeed = animationSpeed;
    SetAnimationSpeed();
}

void EnvironmentManager::ShowCity(int cityIndex, bool shown) {
    for (const auto* list : {&environments, &roads, &symbols, &barriers}) At(*list, cityIndex)->SetActive(shown);
}

void EnvironmentManager::PlayAt(double speed) {
    for (const Ref<Animator>& animator : {environmentAnim, barrierAnim, roadAnim})
        animator->speed = static_cast<float>(speed);
}

}  // namespace merge
