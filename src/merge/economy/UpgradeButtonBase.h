#pragma once

#include <string>

#include "core/assets/IntListSO.h"
#include "core/records/UIData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

class UpgradePanel;

/// One upgrade of the upgrade panel, had for coins, an advert or a skip-it.
class UpgradeButtonBase : public Component {
public:
    static inline StaticEvent<> OnUpgradeHappen;

    int level = 0;
    /// What is asked, and what the list says before any discount.
    int price = 0;
    int basePrice = 0;

    /// Names both the advert and the skip-it offer.
    std::string rewardedVideoLocation;
    /// Entry i is the price of going from level i to i + 1.
    std::shared_ptr<core::IntListSO> priceList;

    Ref<ui::Label> upgradePriceTxt;
    Ref<ui::Label> upgradeLevelTxt;
    Ref<ui::Button> buyButton;
    Ref<ui::Button> rvButton;
    /// Shown while the upgrade may be had for a skip-it.
    Ref<SceneObject> skipItButton;
    Ref<UpgradePanel> _upgradePanel;
    /// Has a particle system, and is shown only during the upgrade animation.
    Ref<SceneObject> _prtclUpgrade;
    Color upgradedLevelTXT_Color;
    Color upgradeLevelTXT_NormalColor;

    /// Loads the level and binds the buttons. Call it once.
    virtual void InitializeButton();
    virtual void CheckButtonInteractable();
    virtual void LoadData(const core::UIData& uiData);
    virtual int GetLevel() const = 0;
    /// Raises the level without charging for it.
    virtual void Upgrade();
    virtual void OnUpgradeButtonClicked() = 0;
    virtual void OnUpgradeRVButtonClicked(const std::string& location);
    virtual bool CheckIsBuyable() const;

    /// False at the top level.
    bool CheckUpgradeable() const;
    void OnRewardedAdsResult(bool isRewarded);
    /// Upgrades if `location` is this button's.
    void GrantUpgrade(const std::string& location);
    static void NotifyUpgrade() { OnUpgradeHappen.Raise(); }
    void UpgradeAnimation();

protected:
    /// Charges the price and upgrades, if the coins cover it.
    void Buy(const std::string& source);
    void ReportUpgrade(const std::string& item) const;

private:
    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace merge
