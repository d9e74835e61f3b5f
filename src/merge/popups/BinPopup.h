#pragma once

#include <functional>

#include "core/assets/IntListSO.h"
#include "core/records/Money.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"
#include "merge/popups/BounceOpening.h"

namespace merge {

/// Offers to empty the bin, for an advert or for coins. Activate it to show it.
class BinPopup : public Component {
public:
    using RvDelegete = std::function<void()>;
    using BuyDelegete = std::function<void()>;
    using ThrowBackItem = std::function<void()>;

    /// Each is optional. The pop-up closes after the first two, and the third runs whenever it closes.
    RvDelegete Rv;
    BuyDelegete Buy;
    ThrowBackItem ThrowBack;

    Ref<ui::Button> closeButton;
    Ref<ui::Button> rvButton;
    /// Optional.
    Ref<ui::Button> buyButton;
    Ref<ui::Label> priceTxt;
    /// By mission.
    std::shared_ptr<core::IntListSO> prices;
    int price = 0;

    Ref<SceneObject> upperHeader;
    Ref<SceneObject> bottomExplanation;
    Ref<SceneObject> backgroundCircle_IMG;
    Ref<SceneObject> itemEffect_IMG;
    Ref<SceneObject> unlockedItem;
    Ref<SceneObject> unlocked_TXT;
    Ref<SceneObject> claim_BTN;

    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OfferForCoins();
    void Accept(const std::function<void()>& callback);
    void ShowAffordable(const core::Money& money);
    BounceOpening Opening() const;
};

}  // namespace merge
