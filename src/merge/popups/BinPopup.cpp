/*
 * Plays the bounce opening and hooks up the buttons on each activation, and undoes both on
 * deactivation. The coin offer is set up just when there is a buy button; it watches the player's
 * money to update the button and the price's colour.
 */
#include "merge/popups/BinPopup.h"

#include "core/DataManager.h"
#include "merge/economy/Prices.h"

namespace merge {

BounceOpening BinPopup::Opening() const {
    return {.openId = "OpenBinAnimation",
            .idleId = "IdleBinAnimation",
            .popUp = Object(),
            .header = upperHeader,
            .title = unlocked_TXT,
            .explanation = bottomExplanation,
            .button = claim_BTN,
            .circle = backgroundCircle_IMG,
            .picture = unlockedItem,
            .shine = itemEffect_IMG,
            .revealSeconds = 0.2f};
}

void BinPopup::OnEnable() {
    Opening().Play();
    closeButton->onClick.Add(this, &BinPopup::Close);
    rvButton->onClick.Add(this, [this] { Accept(Rv); });
    if (buyButton) OfferForCoins();
}

void BinPopup::OnDisable() {
    Opening().Stop();
    // OnEnable adds the listeners again at the next activation, so those of this one go.
    for (const auto& button : {closeButton, rvButton, buyButton})
        if (button) button->onClick.Clear();
    if (const auto data = core::DataManager::ExistingInstance())
        data->ObservableMoney.Unsubsribe(this, &BinPopup::ShowAffordable);
}

void BinPopup::OfferForCoins() {
    constexpr int kLastPricedMission = 12;
    // Missions past 12 keep its price: at mission 15, entry 12 is asked for.
    price = AtOrNearest(prices->intList, std::min(core::CurrentLevel().Race, kLastPricedMission));
    priceTxt->SetText(std::to_string(price));
    // Needs `price`, so it comes after the lookup.
    ShowAffordable(*core::CurrentMoney());
    core::DataManager::Instance().ObservableMoney.SubscribeOnce(this, &BinPopup::ShowAffordable);
    buyButton->onClick.Add(this, [this] {
        core::CurrentMoney()->SpendMoney(price, "bin", "bin_buy");
        Accept(Buy);
    });
}

void BinPopup::ShowAffordable(const core::Money& money) {
    buyButton->SetInteractable(money.CheckMoney(price));
    priceTxt->SetColor(money.CheckMoney(price) ? kWhite : kTooDear);
}

void BinPopup::Accept(const std::function<void()>& callback) {
    if (callback) callback();
    Close();
}

void BinPopup::Close() {
    // `ThrowBack` comes last, after the object is hidden and, on acceptance, after `Rv` or `Buy`.
    Object().SetActive(false);
    if (ThrowBack) ThrowBack();
}

}  // namespace merge
