/*
 * Reads the highest body, tyre and engine levels from the saved items and the chosen colour,
 * sticker and underlight from the saved car, then applies them to the model. `Init` must store the
 * levels before `LoadCar`, since the paint and the exhaust use the fields and not its arguments.
 */
#include "legacy/race/cars/RacePlayerBuilder.h"

#include "core/DataManager.h"
#include "merge/garage/CarParts.h"

namespace legacy {

using merge::car_parts::ShowOnly;

void RacePlayerBuilder::Init() {
    const auto items = core::CurrentItems();
    _bodyIndex = items->GetHighestItemLevelByType(core::ItemType::Body);
    _tiresIndex = items->GetHighestItemLevelByType(core::ItemType::Tires);
    _engineIndex = items->GetHighestItemLevelByType(core::ItemType::Engine);
    LoadCar(_bodyIndex, _tiresIndex);
}

void RacePlayerBuilder::LoadCar(int bodyLevel, int tierLevel) {
    LoadColor();
    ShowParts(bodyLevel, tierLevel);
    LoadSticker();
    LoadUnderlight();
    LoadExhoust();
}

void RacePlayerBuilder::LoadColor() {
    const int color = core::CurrentCar()->selectedColorIndex;
    // Colour 0 means the stock paint of this body level; other values index `carMats` directly, so
    // its entry 0 is not used here.
    merge::car_parts::Paint(*At(bodyList, _bodyIndex),
                            color != 0 ? At(carMats, color) : At(defaultCarMats, _bodyIndex));
}

void RacePlayerBuilder::LoadSticker() {
    ShowOnly(stickers, core::CurrentCar()->selectedStickerIndex);
}

void RacePlayerBuilder::LoadUnderlight() {
    ShowOnly(underlights, core::CurrentCar()->selectedUnderlightIndex);
}

void RacePlayerBuilder::LoadExhoust() {
    // Engine levels count from 1 here: level 1 takes entry 0, and a level of 0 would ask for entry
    // -1.
    ReplaceExhausts(_bodyIndex, At(EngineParticleList, _engineIndex - 1));
}

}  // namespace legacy
