#pragma once

#include "core/assets/GarageItemSO.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace services {
class SkipItsSpentParticle;
}

namespace merge {

/// One cosmetic's cell in the garage. A tap tries it on, or equips it once it is owned.
class GarageItem : public Component {
public:
    static inline StaticEvent<> OnDecalEquip;
    static inline StaticEvent<> OnPaintEquip;
    static inline StaticEvent<> OnNeonEquip;

    std::shared_ptr<core::GarageItemSO> gItemSo;
    core::GarageItemTypes itemType = core::GarageItemTypes::Color;
    int itemIndex = 0;
    int price = 0;
    /// Races to win before it is for sale.
    int requiredLevel = 0;
    /// Had for an advert instead of coins.
    bool isRV = false;

    Ref<ui::Image> background;
    SpritePtr lockedBg, selectedBg, defaultBg;
    Ref<ui::Label> itemName, itemPrice, itemRequriedTxt;
    Ref<ui::Image> itemImage;
    Ref<ui::Button> buyButton, rvButton;
    Ref<SceneObject> tick, locked, equipBorder;
    Ref<services::SkipItsSpentParticle> _skipItUsedParticle;

    /// The cell's own object must hold a button.
    void Setup(std::shared_ptr<core::GarageItemSO> item);
    /// Shows whether it is locked, on offer, owned or equipped.
    void CheckPurchasedAndSelected();

    void EquipAndReviewColor() { EquipAndReview(OnPaintEquip); }
    void EquipAndReviewSticker() { EquipAndReview(OnDecalEquip); }
    void EquipAndReviewUnderlight() { EquipAndReview(OnNeonEquip); }

    /// Does nothing without enough coins.
    void Buy();
    void OnRewardedAdsButtonClicked();
    void OnRewardedAdsResult(bool success);

    /// Each shows this cell's look on the car, owned or not.
    void Color() const;
    void Sticker() const;
    void Underlight() const;

private:
    void BindButtons();
    void ShowOffer();
    void EquipAndReview(const Event<>& announcement);
    void Obtain();
    void RefreshTab() const;
};

}  // namespace merge
