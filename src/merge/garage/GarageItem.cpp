/*
 * Runs one cosmetic's cell, from its offer to trying on, buying and equipping. Setup copies the
 * item's data and binds the buttons; after that, a tap leads to EquipAndReview, while coins and
 * adverts both end in Obtain. Ownership and selection live in the saved car, so the cell reads
 * them afresh at each refresh and keeps no copy. What differs between the three cosmetic types
 * sits in one table of member pointers.
 */
#include "merge/garage/GarageItem.h"

#include "core/DataManager.h"
#include "engine/reflect/EnumNames.h"
#include "merge/garage/CarControl.h"
#include "merge/garage/GarageCanvas.h"
#include "merge/garage/GarageManager.h"
#include "services/adverts/AdsManager.h"
#include "services/remote/ABTestManager.h"
#include "services/skipits/SkipItsController.h"
#include "services/skipits/SkipItsSpentParticle.h"

namespace merge {
namespace {

using core::CarData;

constexpr const char* kAdvertLocation = "RV_GarageItemBuy";

/// All that differs between paints, stickers and underglows.
struct Kind {
    // Pointers to members, called through std::invoke on the saved car or on the cell.
    bool (CarData::*owns)(int) const;
    int CarData::*equipped;
    void (CarData::*equip)(int);
    void (CarData::*obtain)(int);
    void (GarageItem::*show)() const;
    void (GarageItem::*onTap)();
};

const Kind& KindOf(core::GarageItemTypes type) {
    // The enum's number is the row index, so the rows must keep the order of GarageItemTypes, and
    // a new type needs a row at its own number.
    static constexpr Kind kKinds[] = {
        {&CarData::CheckColorListHasIndex, &CarData::selectedColorIndex, &CarData::SetSelectedColor,
         &CarData::AddIndexToColors, &GarageItem::Color, &GarageItem::EquipAndReviewColor},
        {&CarData::CheckStickerListHasIndex, &CarData::selectedStickerIndex, &CarData::SetSelectedSticker,
         &CarData::AddIndexToStickers, &GarageItem::Sticker, &GarageItem::EquipAndReviewSticker},
        {&CarData::CheckUnderlightListHasIndex, &CarData::selectedUnderlightIndex, &CarData::SetSelectedUnderlight,
         &CarData::AddIndexToUnderlights, &GarageItem::Underlight, &GarageItem::EquipAndReviewUnderlight},
    };
    return At(kKinds, static_cast<int>(type));
}

// The remote price wins when the item has a remote id and the table knows it; in other cases the
// item's own price holds.
int PriceOf(const core::GarageItemSO& item) {
    if (item.remoteID.empty()) return item.itemPrice;
    const auto& prices = services::ABTestManager::Instance().GarageItems;
    if (const auto found = prices.find(item.remoteID); found != prices.end()) return found->second;
    Log::Warning("There is no remote price \"{}\": {} keeps its own", item.remoteID, item.itemName);
    return item.itemPrice;
}

}  // namespace

void GarageItem::Setup(std::shared_ptr<core::GarageItemSO> item) {
    gItemSo = std::move(item);
    itemType = gItemSo->itemType;
    itemIndex = gItemSo->matIndex;
    requiredLevel = gItemSo->requierdLevel;
    isRV = gItemSo->isRV;
    price = PriceOf(*gItemSo);

    Object().SetName(gItemSo->remoteID.empty() ? gItemSo->itemName : gItemSo->remoteID);
    itemName->SetText(gItemSo->itemName);
    itemPrice->SetText(std::to_string(price));
    itemImage->SetSprite(gItemSo->itemSprite);
    // Comes after the fields are filled, since it reads the type, the index and the required wins.
    CheckPurchasedAndSelected();
    BindButtons();
}

void GarageItem::CheckPurchasedAndSelected() {
    // Draws the cell as if it weren't owned. For an owned item the lines below then hide both
    // buttons and set the marks.
    ShowOffer();
    const Kind& kind = KindOf(itemType);
    const auto car = core::CurrentCar();
    if (!std::invoke(kind.owns, car, itemIndex)) return;

    const bool isEquipped = std::invoke(kind.equipped, car) == itemIndex;
    for (const auto& offer : {buyButton, rvButton}) offer->Object().SetActive(false);
    tick->SetActive(isEquipped);
    equipBorder->SetActive(isEquipped);
    background->SetSprite(isEquipped ? selectedBg : defaultBg);
}

void GarageItem::Buy() {
    // Checked before spending, so a failed check takes no coins and gives no item.
    if (!core::CurrentMoney()->CheckMoney(price)) return;
    core::CurrentMoney()->SpendMoney(price, "garage", fmt::format("{} {}", EnumName(itemType), gItemSo->itemName));
    Obtain();
}

void GarageItem::OnRewardedAdsButtonClicked() {
    // A skip-it stands in for the advert and counts as a success at once. Without one, the item
    // waits for the advert's result.
    if (!services::SkipItsController::IsAvailable()) {
        services::AdsManager::Ins()->TryShowRV(kAdvertLocation, this, &GarageItem::OnRewardedAdsResult);
        return;
    }
    services::SkipItsController::Use(kAdvertLocation);
    _skipItUsedParticle->Play();
    OnRewardedAdsResult(true);
}

void GarageItem::OnRewardedAdsResult(bool success) {
    if (success) Obtain();
}

void GarageItem::BindButtons() {
    Object().Get<ui::Button>()->onClick.AddOnce(this, KindOf(itemType).onTap);
    buyButton->onClick.AddOnce(this, &GarageItem::Buy);
    rvButton->onClick.AddOnce(this, &GarageItem::OnRewardedAdsButtonClicked);
}

void GarageItem::ShowOffer() {
    // Advert items are never locked. A coin item that needs 5 wins is locked at 4 and for sale at
    // 5, so exactly one of advert button, buy button and lock shows.
    const bool isLocked = !isRV && core::CurrentCar()->winedRaceCount < requiredLevel;
    rvButton->Object().SetActive(isRV);
    buyButton->Object().SetActive(!isRV && !isLocked);
    locked->SetActive(isLocked);
    itemRequriedTxt->Object().SetActive(isLocked);
    // Only a locked cell gets its background here; an owned one gets it in
    // CheckPurchasedAndSelected.
    if (!isLocked) return;
    itemRequriedTxt->SetText(fmt::format("{} Winned Race Required", requiredLevel));
    background->SetSprite(lockedBg);
}

void GarageItem::EquipAndReview(const Event<>& announcement) {
    // Raised on every tap, also when the look is only tried on.
    announcement.Raise();
    const Kind& kind = KindOf(itemType);
    std::invoke(kind.show, this);
    // An item that isn't owned stops here: the car shows it, but the saved selection stays as it
    // was.
    if (!std::invoke(kind.owns, core::CurrentCar(), itemIndex)) return;
    std::invoke(kind.equip, core::CurrentCar(), itemIndex);
    // The whole tab is refreshed, because the cell that was equipped before has to lose its tick
    // and border.
    RefreshTab();
}

void GarageItem::Color() const {
    CarControl::instance->ChangeCarColor(itemIndex, gItemSo->carAngle);
}

void GarageItem::Sticker() const {
    CarControl::instance->ChangeSticker(itemIndex, gItemSo->carAngle);
}

void GarageItem::Underlight() const {
    CarControl::instance->ChangeUnderlight(itemIndex, gItemSo->carAngle);
}

void GarageItem::Obtain() {
    // Counts coin and advert items alike; CloseGarage reports the number and resets it.
    ++GarageManager::Instance().buyedItemCounter;
    // Ownership is recorded before the look is shown, because showing it checks ownership to
    // decide on the preview badge. The other way round, the badge would stay on for an item just
    // bought.
    std::invoke(KindOf(itemType).obtain, core::CurrentCar(), itemIndex);
    std::invoke(KindOf(itemType).show, this);
    RefreshTab();
}

void GarageItem::RefreshTab() const {
    // Finds the screen through the cell's parents, so the cell must sit somewhere below it.
    Object().GetInParent<GarageCanvas>()->CheckItems(itemType);
}

}  // namespace merge
