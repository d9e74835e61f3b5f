#pragma once

#include "core/assets/IntListSO.h"
#include "core/records/Money.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"
#include "merge/popups/BounceOpening.h"

namespace merge {

/// The pop-up that sells the next locked tile, for coins, an advert or a skip-it.
class NewTile : public Component {
public:
    /// By the number of tiles bought.
    std::shared_ptr<core::IntListSO> _newTilePrices;
    Ref<ui::Label> price_TXT;

    Ref<SceneObject> upperHeader;
    Ref<SceneObject> bottomExplanation;
    Ref<SceneObject> backgroundCircle_IMG;
    Ref<SceneObject> itemEffect_IMG;
    Ref<SceneObject> unlockedItem;
    Ref<SceneObject> unlocked_TXT;

    /// For an advert, and for coins.
    Ref<ui::Button> claim_BTN;
    Ref<ui::Button> moneyClaim_BTN;
    Ref<SceneObject> skipItsRewarded;

    Ref<SceneObject> discountObject;
    Ref<SceneObject> discountImg;
    /// The struck price.
    Ref<ui::Label> discountOrginalTxt;

    void OpenUp();
    void CloseNewTilePopup();

    bool IsAffordable() const;
    void BuyTile();
    void OnRewardedAdsButtonClicked();
    void OnRewardedAdsResult(bool isRewarded);
    /// Hears of every skip-it that is spent.
    void GrantNewTileReward(const std::string& location);

    void UpdateTilePrice();
    void CheckPriceAndUpdateUI();
    void OpenDiscount(int price);
    void CloseDiscount();
    /// How many have been bought.
    int GetTileNumber() const;

private:
    void OnAdded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnMoneyChanged(const core::Money&) { CheckPriceAndUpdateUI(); }
    BounceOpening Opening() const;

    int _tilePriceMoney = 200;
};

}  // namespace merge
