/*
 * Draws a random profile for a computer car and dresses the car from it. The profile fixes the
 * body, tyres and exhaust and limits the paints, while the sticker, underlight, name and pictures
 * are separate random picks.
 */
#include "legacy/race/cars/EnemyBuilder.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "legacy/race/cars/CarSO.h"
#include "merge/garage/CarParts.h"

namespace legacy {

using merge::car_parts::ShowOnly;

void EnemyBuilder::SetEnemyProfile() {
    _enemyProfile = Random::Pick(enemies);
    // The levels are stored before `LoadCar` runs, because `LoadExhoust` takes the body and the
    // engine from these fields and not from arguments.
    bodyIndex = _enemyProfile->bodyLevel;
    tiresIndex = _enemyProfile->tierLevel;
    engineIndex = _enemyProfile->engineLevel;
    LoadCar(bodyIndex, tiresIndex);
    LoadNameAndCountry();
}

void EnemyBuilder::LoadCar(int bodyLevel, int tierLevel) {
    ShowParts(bodyLevel, tierLevel);
    ChangeCarColor(bodyLevel);
    ChangeSticker();
    ChangeUnderlight();
    LoadExhoust();
}

void EnemyBuilder::LoadNameAndCountry() {
    nameTxt->SetText(Random::Pick(randomName));
    countryImage->SetSprite(Random::Pick(randomCountry));
    playerImage->SetSprite(Random::Pick(randomPlayerImage));
}

void EnemyBuilder::ChangeCarColor(int bodyLevel) {
    if (!_enemyProfile) throw Error("A computer car needs a profile before it is painted");
    const MaterialPtr paint = Random::Pick(_enemyProfile->carColors);
    if (_enemyProfile->bodyMaterialIndex.empty()) return;

    const auto renderer = At(bodyList, bodyLevel)->GetInChildren<MeshRenderer>(Search::IncludeInactive);
    std::vector<MaterialPtr> materials = renderer->SharedMaterials();
    // Only the listed slots change: with slots 0 and 2 of three, slot 1 keeps its material. Each
    // listed slot must exist on this body's renderer.
    for (const int slot : _enemyProfile->bodyMaterialIndex) At(materials, slot) = paint;
    renderer->SetSharedMaterials(std::move(materials));
}

void EnemyBuilder::ChangeSticker() {
    // The upper bound is left out of the draw, so four stickers give an index from 0 to 3.
    ShowOnly(stickers, Random::Range(0, Count(stickers)));
}

void EnemyBuilder::ChangeUnderlight() {
    ShowOnly(underlights, Random::Range(0, Count(underlights)));
}

void EnemyBuilder::LoadExhoust() {
    ReplaceExhausts(bodyIndex, At(engineList, engineIndex));
}

}  // namespace legacy
