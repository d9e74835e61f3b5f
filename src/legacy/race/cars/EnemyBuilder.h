#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "legacy/race/cars/CarLookBuilder.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace legacy {

struct CarSO;

/// Gives a computer car a random look and driver.
class EnemyBuilder : public CarLookBuilder {
public:
    std::vector<std::shared_ptr<CarSO>> enemies;
    std::vector<std::string> randomName;
    Ref<ui::Label> nameTxt;
    std::vector<SpritePtr> randomCountry;
    Ref<ui::Image> countryImage;
    std::vector<SpritePtr> randomPlayerImage;
    Ref<ui::Image> playerImage;
    /// Exhaust flames, by engine level.
    std::vector<Template<ParticleSystem>> engineList;
    /// A paint of the editor's, which no rule uses: the profile's colours paint the car.
    MaterialPtr carMat;

    /// The levels of the chosen profile.
    int bodyIndex = 0;
    int tiresIndex = 0;
    int engineIndex = 0;

    void Init() { SetEnemyProfile(); }
    void SetEnemyProfile();
    void LoadCar(int bodyLevel, int tierLevel);
    void LoadNameAndCountry();
    void ChangeCarColor(int bodyLevel);
    void ChangeSticker();
    void ChangeUnderlight();
    void LoadExhoust();

    int CarLevel() const { return bodyIndex + tiresIndex + engineIndex; }

private:
    std::shared_ptr<CarSO> _enemyProfile;
};

}  // namespace legacy
