#pragma once

#include "core/assets/IntListSO.h"
#include "core/records/UIData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "legacy/Prelude.h"

namespace legacy {

enum class UpgradeType { Box, Income, Click };

/// Sells the next box, income or tap level, for coins or an advert. Only a box level bought with coins is announced;
/// after any other the texts and the price wait for the record's next notification.
class UpgradeButton : public Component {
public:
    /// The price of leaving each level. A level past its end can't be left.
    std::shared_ptr<core::IntListSO> priceList;
    UpgradeType type = UpgradeType::Box;
    Ref<ui::Label> upgradePriceTxt, upgradeLevelTxt;
    Ref<ui::Button> buyButton, rvButton;

    /// As they are shown.
    int level = 0;
    int price = 0;

    void LoadData(const core::UIData& data);

    void Upgrade();
    void UpgradePartLevel();
    void UpgradeIncome();
    void UpgradeClick();

    void UpgradeWithRv();
    void RequestPartAdvert();
    void RequestIncomeAdvert();
    void RequestClickAdvert();
    void OnPartAdvertResult(bool isSuccess);
    void OnIncomeAdvertResult(bool isSuccess);
    void OnClickAdvertResult(bool isSuccess);
    void UpgradePartLevelRV();
    void UpgradeIncomeRV();
    void UpgradeClickRV();

private:
    void OnEnable() override;
    void OnStart() override;

    int LevelIn(const core::UIData& data) const;
    bool HasPrice(int atLevel) const;
    /// Spends `price` if the saved level is for sale and the coins cover it.
    bool TryPay(const std::string& source);
    void Offer(const std::string& location, void (UpgradeButton::*onResult)(bool));
    void FinishUpgradeTutorial();
};

}  // namespace legacy
