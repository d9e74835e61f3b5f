#pragma once

#include <vector>

#include "core/assets/PartSO.h"
#include "core/base/MonoSingleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "legacy/Prelude.h"

namespace merge {
class Tile;
}

namespace legacy {

/// The older tutorial's supply of boxes for the main board: a gauge fills in ten steps, by itself or by taps, and then
/// drops a box. Boxes go under child 0 of child 7 of this object's child 0.
class TuttorialMerge : public core::MonoSingleton<TuttorialMerge> {
public:
    /// Whether the gauge fills by itself.
    bool isFillActive = false;
    std::vector<Ref<merge::Tile>> tiles;
    /// The ordinary box, and then the very first one.
    std::vector<Template<>> packages;
    std::vector<std::shared_ptr<core::PartSO>> itemParts;
    /// Boxes made so far.
    int packageCounter = 0;
    int ActiveTiles = 0;

    Ref<ui::Image> tapFillImage;
    /// A step comes every `fillSecond / fillRate` seconds, the next at the game time `nextFill`.
    float fillSecond = 1;
    float fillRate = 1;
    float nextFill = 1;
    /// The per cent that is filled, and that is left.
    float fillCounter = 0;
    float countdown = 100;
    Ref<ui::Label> countdownTxt;

    bool isAnyTileEmpty = true;
    bool isPausedFilling = false;
    bool isDeleteModOpen = false;
    Ref<ui::Image> deleteButtonImage;
    SpritePtr deleteButtonDefaultImage, deleteButtonSprite;

    void Fill();
    /// A tap.
    void FillSpeedUp();
    void ResetFillData();
    void EmptyTileChecker();

    /// A box on the first empty tile, but only with the flag set.
    void AddNewItem(bool isOtherBoxEnabled);
    /// A box on each of tiles 1 to 5.
    void OpenTutorialBlueBox();
    /// Asks with the flag clear, and so makes nothing.
    void FillAllTiles();

    /// Delete mode holds the gauge.
    void DeleteModeButton();

private:
    void OnStart() override { deleteButtonDefaultImage = deleteButtonImage->GetSprite(); }
    void OnUpdate() override;
    void OnDestroy() override;

    void MoveGauge(float seconds);
    void CreateBox(int package, const merge::Tile& tile);
};

}  // namespace legacy
