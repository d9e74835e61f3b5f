#pragma once

#include <vector>

#include "core/assets/StringListSO.h"
#include "core/base/MonoSingleton.h"
#include "engine/animation/Animator.h"
#include "merge/Prelude.h"

namespace core {
struct ItemsData;
}

namespace merge {

/// The city that the player is in: four wins each, and round again after twenty.
constexpr int CityOfWins(int wins) {
    return wins % 20 / 4;
}

/// Shows one city along the endless road, and sets how fast it goes by.
class EnvironmentManager : public core::MonoSingleton<EnvironmentManager> {
public:
    /// By city. Each road has an animator of its own.
    std::vector<Ref<SceneObject>> environments, roads, symbols, barriers;
    Ref<Animator> environmentAnim;
    Ref<Animator> barrierAnim;
    /// That of the road that is showing.
    Ref<Animator> roadAnim;

    /// The city that the debug key has stepped to.
    int cityCounter = 0;
    /// Follows the car's level at once, but reaches the road only at the start and through a speed-up.
    float animationSpeed = 1;
    /// A far skyline.
    Ref<SceneObject> AmerikaSiluet;
    std::shared_ptr<core::StringListSO> _cityNames_SO;

    void OpenSpesificCity(int cityIndex);
    void OpenCurrentCity();
    void AmerikaSehir(bool shown) { AmerikaSiluet->SetActive(shown); }

    void LoadItesmData(const core::ItemsData& items);
    void SetAnimationSpeed() { PlayAt(animationSpeed); }
    /// Speeds up over `start` seconds, holds for `wait` and slows down over `end`.
    void NosSpeedUP(float start, float wait, float end);
    void ComboNitro();

    /// The debug keys C and A.
    void UpgradeCity();
    void AnimationSpeedUp();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    int CityCount() const { return Count(_cityNames_SO->STRList); }
    void ShowCity(int cityIndex, bool shown);
    void PlayAt(double speed);
};

}  // namespace merge
