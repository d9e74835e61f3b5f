#pragma once

#include "legacy/Prelude.h"

namespace legacy {

class CarBase;

/// A rocket that chases a car, and spins it on arrival.
class RocketBehaviour : public Component {
public:
    Ref<CarBase> selectedCar;
    float speed = 0;
    Ref<SceneObject> prfTrailEffect;
    Template<> prfExplositionEffect;

    void Initialize(Ref<CarBase> carInfront) { selectedCar = carInfront; }

private:
    void OnUpdate() override;
};

}  // namespace legacy
