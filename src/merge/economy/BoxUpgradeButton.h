#pragma once

#include "core/assets/SpriteListSO.h"
#include "engine/ui/Image.h"
#include "merge/Prelude.h"
#include "merge/economy/UpgradeButtonBase.h"

namespace merge {

/// Sells the level of new boxes. Every part of the car must be above the present level, and it can be on discount.
class BoxUpgradeButton : public UpgradeButtonBase {
public:
    /// On every tap of the buy button that the coins cover.
    static inline StaticEvent<> OnUpgradeTutorialFinish;

    Ref<SceneObject> discountImage;
    Ref<SceneObject> discountObject;
    /// The struck price.
    Ref<ui::Label> orginalPriceTxt;
    Ref<ui::Image> _boxSprite;
    /// By box level, less one.
    std::shared_ptr<core::SpriteListSO> _boxSprites;
    SpritePtr _spriteLevelZero;

    void CheckButtonInteractable() override;
    int GetLevel() const override;
    void Upgrade() override;
    void OnUpgradeButtonClicked() override;
    void OnUpgradeRVButtonClicked(const std::string& location) override;

    /// What stands in the way; empty when nothing does.
    std::string CheckUpgradeIsPosibble() const;
    void ActivateDiscount();
    void DeactivateDiscount();
    void UpdateBoxSprite();

private:
    /// False, having told the player why, when the car's parts are too low.
    bool MeetsRequirement();
    bool CanBeDiscounted() const;
    void ShowDiscountMarks(bool shown);
};

}  // namespace merge
