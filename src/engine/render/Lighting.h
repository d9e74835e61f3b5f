#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

/// A surface's colour is multiplied by `sun` where it faces the sun, and by `shade` where it faces away.
struct Lighting {
    Vec3 towardsSun{-0.48f, 0.78f, -0.4f};
    Color sun{1.08f, 1.04f, 0.95f};
    Color shade{0.6f, 0.65f, 0.82f};
};

}  // namespace engine
