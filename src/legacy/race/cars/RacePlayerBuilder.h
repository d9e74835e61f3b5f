#pragma once

#include "engine/render/Material.h"
#include "legacy/race/cars/CarLookBuilder.h"

namespace legacy {

/// Dresses the player's car from the saved board and garage.
class RacePlayerBuilder : public CarLookBuilder {
public:
    /// Exhaust flames, by engine level - 1.
    std::vector<Template<ParticleSystem>> EngineParticleList;
    /// By garage index.
    std::vector<MaterialPtr> carMats;
    /// The stock paints, by body level.
    std::vector<MaterialPtr> defaultCarMats;

    void Init();
    void LoadCar(int bodyLevel, int tierLevel);
    void LoadColor();
    void LoadSticker();
    void LoadUnderlight();
    void LoadExhoust();

    int TiresIndex() const { return _tiresIndex; }

private:
    int _bodyIndex = 0;
    int _tiresIndex = 0;
    int _engineIndex = 0;
};

}  // namespace legacy
