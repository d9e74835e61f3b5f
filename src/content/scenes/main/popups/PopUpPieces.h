#pragma once

#include "content/scenes/main/MainScene.h"

namespace content {

/// What a win unlocks, and the request for a rating.
void AddUnlockPopUps(MainScene& scene);
void AddRateUsPopUp(MainScene& scene);
/// The offers of a tile and of an empty bin.
void AddPurchasePopUps(MainScene& scene);
/// The two that present a new best part.
void AddPartPopUps(MainScene& scene);
/// The warning of a tough opponent, and the discounts of a locked race. After `AddPartPopUps`.
void AddRacePopUps(MainScene& scene);
/// Makes each attribute row explain itself when tapped.
void AddAttributeInfo(MainScene& scene);

/// All of them, each over those before it.
inline void AddPopUps(MainScene& scene) {
    AddAttributeInfo(scene);
    AddPurchasePopUps(scene);
    AddPartPopUps(scene);
    AddRacePopUps(scene);
    AddRateUsPopUp(scene);
    AddUnlockPopUps(scene);
}

}  // namespace content
