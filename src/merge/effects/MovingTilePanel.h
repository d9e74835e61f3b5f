#pragma once

#include "engine/ui/Image.h"
#include "merge/Prelude.h"

namespace merge {

/// Flies the picture of a tile to the board, and adds a tile there. Only the debug key U starts it.
class MovingTilePanel : public Component {
public:
    Vec3 endTransform;
    Ref<SceneObject> startTransform;
    Ref<ui::Image> tileImage;
    Ref<SceneObject> particle, particle2, particle3, particle4;
    /// Where the picture pauses on its way.
    Vec3 middleScreen;

    /// Adds a locked tile to the board at once, and flies its picture there.
    void StartFlying();
    void PlayParticleAnimation();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ThrowSpark(Ref<SceneObject> spark, Vec2 offset);
};

}  // namespace merge
