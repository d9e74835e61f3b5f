#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// Base of particles and trails: unlit quads that are advanced after the cameras, and only while there is work to do.
class Effect : public Drawable {
protected:
    Effect(SpritePtr sprite, BlendMode blend);

    /// Has `Advance` called each frame, until it returns false or the effect is hidden.
    void Wake();
    virtual bool Advance(float seconds) = 0;

private:
    friend class AwakeEffects;

    bool _isAwake = false;
};

}  // namespace engine
