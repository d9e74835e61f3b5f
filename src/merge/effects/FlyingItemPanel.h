#pragma once

#include "core/records/ItemType.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "merge/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace merge {

class CarControl;

/// Flies a newly claimed part to the showroom car, while four sparks jump from it to its attribute row.
class FlyingItemPanel : public Component {
public:
    /// Kept for the scene; the flight doesn't read it.
    bool isActive = false;
    /// The point on the screen that the picture flies to.
    Vec3 endTransform;
    Ref<CarControl> carControl;
    Ref<SceneObject> startTransform;
    Ref<ui::Image> partImage;
    Ref<SceneObject> particle, particle2, particle3, particle4;
    Ref<ParticleSystem> attractorParticle;

    /// Readies the picture at the start. A part that is still flying reaches the car at once.
    void SetUp(core::ItemType partType, int partLevel, SpritePtr partSprite);
    void StartFlying();
    /// Makes the car show its new part.
    void TriggerUpgradeAction();

    /// The four sparks.
    void AttributeParticle();
    /// Plays `attractorParticle`, and the system on its child.
    void AttributeParticle2();

private:
    void Land();
    void ThrowSpark(Ref<SceneObject> spark, Vec3 apex, float jumpPower);

    core::ItemType _partType = core::ItemType::Body;
    int _partLevel = 1;
    SpritePtr _partSprite;
    tween::Tween _flight;
};

}  // namespace merge
