#pragma once

#include <array>
#include <vector>

#include "content/Prelude.h"

namespace engine {
class MeshRenderer;
}

namespace content {

/// One corner of a car.
struct WheelMount {
    /// Its local z points up, so a local rotation of Euler(0, 0, degrees) steers to the right.
    Ref<SceneObject> steer;
    /// Rolls forwards about its own right axis. Child N is the wheel of level N; child 0 is a bare hub on a stand.
    Ref<SceneObject> spin;
    bool isFront = false;
};

/// Every look a car can have, as hidden objects for a component to choose from. Meshes are fetched when first shown,
/// and a sticker fits itself to the body that was shown last. Paints and flames are in CarPaints.h and CarFlames.h.
struct CarModel {
    /// The sprung mass, with the bodies and stickers but not the wheels. Its local z points up and its y backwards, so
    /// a local rotation of Euler(pitch, roll, 0) dips the nose and leans the body.
    Ref<SceneObject> chassis;
    /// By level, 0 to 25. Child 0 holds the body's renderer and child 1 has a child for each exhaust pipe, facing
    /// backwards. Body 0 is the tutorial's bare chassis, whose child 0 is its engine, hidden at first.
    std::vector<Ref<SceneObject>> bodies;
    /// The renderer of each of `bodies`, in its stock paint.
    std::vector<Ref<MeshRenderer>> bodyRenderers;
    /// Left front, right front, left back, right back.
    std::array<WheelMount, 4> wheels;
    /// By garage index. Entry 0 of each is the plain look, and shows nothing.
    std::vector<Ref<SceneObject>> stickers;
    std::vector<Ref<SceneObject>> underglows;
    /// Holds the shadow and the underglows. Give it another parent to keep them on the road when the car leaves it.
    Ref<SceneObject> ground;

    /// The `spin` object of each wheel.
    std::vector<Ref<SceneObject>> WheelAnchors() const;
};

/// Builds a car inside `parent`: about 4.4 long and 2.2 wide, facing +z and standing on y = 0.
CarModel BuildCar(SceneObject& parent);

/// A whole look, by level and garage index.
struct CarLook {
    int body = 1;
    int wheels = 1;
    int engine = 0;  ///< 0 for no flames
    int paint = 0;
    int sticker = 0;
    int underglow = 0;
};

/// Shows one look on a newly built car, for cars that no component dresses.
void Dress(const CarModel& car, const CarLook& look);

}  // namespace content
