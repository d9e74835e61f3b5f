#pragma once

#include <vector>

#include "core/records/ItemType.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "merge/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace merge {

/// The player's car on the road behind the board and in the garage, built from the best parts on the board.
class CarControl : public Component {
public:
    static inline Ref<CarControl> instance;

    int topSpeed = 30;
    /// The levels that are showing.
    int bodyLevel = 1;
    int engineLevel = 1;
    int tiersLevel = 1;

    Ref<ParticleSystem> upgradeParticle;
    /// Its particles show the new part's picture, and a claimed part flies to it.
    Ref<SceneObject> upgradeParticleMaterial;
    /// By level. Child 1 of each has a child for every exhaust pipe.
    std::vector<Ref<SceneObject>> bodyList;
    /// One anchor for each wheel, whose child N is the tyre of level N.
    std::vector<Ref<SceneObject>> tiersList;
    /// By level - 1.
    std::vector<Template<ParticleSystem>> EngineParticleList;
    std::vector<Ref<SceneObject>> activeExhousts;
    Template<ParticleSystem> engineUpgradeParticle;
    /// Takes the triggers "Powerup", "OvertakeLeft", "OvertakeRight" and "Sahlanma", and the flag "CarStop".
    Ref<Animator> anim;

    /// By garage index; paint 0 stands for the body's own, which is in `defaultCarMats` by level.
    std::vector<MaterialPtr> carMats;
    std::vector<MaterialPtr> defaultCarMats;
    std::vector<Ref<SceneObject>> underlights;
    std::vector<Ref<SceneObject>> stickers;

    /// Turned in the garage, and moved sideways in an overtake.
    Ref<SceneObject> garageRotator;
    bool carInGarage = false;
    float rotateSpeed = 15;       ///< degrees a second
    float waitTimeForRotate = 2;  ///< seconds from a turn until the idle spin goes on
    /// The tyre tracks.
    Ref<ParticleSystem> prtclLastik;

    /// Shows that body and those tyres, with the saved cosmetics.
    void LoadCar(int bodyLevel, int tierLevel);
    void LoadExhoust();
    void LoadColor();
    void LoadUnderlight();
    void LoadSticker();
    /// Ends any preview, and faces the road again.
    void LoadDefaultCar();

    /// Each shows a look, owned or not, and turns the car to `yaw`.
    void ChangeCarColor(int index, float yaw);
    void ChangeSticker(int index, float yaw);
    void ChangeUnderlight(int index, float yaw);

    /// Shows a new part, with a hop and a burst of its picture.
    void PlayUpgradePrtclandAnim(core::ItemType upgrade, int partLevel, SpritePtr partSprite);
    void BodyUpgrade(int level);
    void TiersUpgrade(int level);
    void EngineUpgrade(int level);
    /// Whether `level` is above the one that is showing.
    bool CheckUpgrade(core::ItemType part, int level) const;

    void SetRotation(float yaw);
    /// Tyre tracks on, and off.
    void LastikIziAc();
    void LastikIziKapa();
    void GoLeft();
    void GoRight();

    /// Writes `topSpeed` into the saved car without telling its observers.
    void UpdateData() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    SceneObject& Body() const { return *At(bodyList, bodyLevel); }
    void ShowPaint(int index);
    void RemoveFlames();
    void ChangeLane(const std::string& trigger, float x);

    double _timeForRotate = 0;
};

}  // namespace merge
