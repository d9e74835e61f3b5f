#pragma once

#include <functional>
#include <map>

#include "core/assets/AIConfig.h"
#include "core/assets/IntListSO.h"
#include "core/assets/RaceButtonSO.h"
#include "core/base/MonoSingleton.h"
#include "core/records/TilesData.h"
#include "services/Prelude.h"

namespace services {

/// Reads the game's tunable numbers from remote configuration, into its own fields and into the shared assets.
///
/// A value that the game couldn't run on keeps its default. A list is empty until it has been read and never after,
/// but may be of any length: look entries up with `AtOrNearest`.
class ABTestManager : public core::MonoSingleton<ABTestManager> {
public:
    std::shared_ptr<core::IntListSO> upgradeBoxPriceSOList;
    std::shared_ptr<core::IntListSO> upgradeIncomePriceSOList;
    std::shared_ptr<core::IntListSO> upgradeTapPriceSOList;
    std::shared_ptr<core::IntListSO> tilePriceSOList;
    std::shared_ptr<core::IntListSO> raceRewardsSOList;
    std::shared_ptr<core::RaceButtonSO> raceButtonSo;
    std::shared_ptr<core::AIConfig> AIConfig;

    /// Hears each delivery of the remote files, right after `IdleIncomeConfigs`. Set it before this is created.
    std::function<void()> idleIncomeListener;

    int binCapacity = 5;
    int binCountdown = 45;  ///< seconds
    int box_click_amount = 10;
    int max_tile_amount = core::TilesData::kMaxTiles;

    float raceRewardsSecondMultipler = 0.2f;
    float raceRewardsThirdMultipler = 0.1f;
    float raceRewardsHardMultipler = 1.5f;
    float raceRewardsExtremeMultipler = 2.5f;

    std::vector<int> comboMinAmountList;
    std::vector<int> comboMaxAmountList;
    std::vector<float> comboMultiplerList;
    int comboCooldown = 5;  ///< seconds

    int garageUnlockLevel = 3;  ///< races won
    int garageAzureBlue = 500;
    int garageYellow = 650;
    int garageFuscia = 1000;
    int garageSticker1 = 250;
    int garageSticker2 = 250;
    int garageSticker5 = 1000;
    int garageSticker8 = 1000;
    int garageSticker13 = 80000;
    int garageSticker14 = 70000;
    int garageNeonBlue = 2000;
    int garageNeonGreen = 2000;
    /// Those prices by their remote keys.
    std::map<std::string, int> GarageItems;

    float idle_income_frequency = kDefaultIdleIncomeSeconds;
    float OvertakeCountdownTimer = kDefaultOvertakeSeconds;
    /// By part level and by income level, each less one.
    std::vector<float> item_idle_income_list;
    std::vector<float> itemIdleIncomeMultiperList;

    /// Runs when the remote fetch ends.
    void LoadRemoteConfig();
    /// Runs on each delivery of the remote files. Throws when the interval can't be looked up in them; a value that
    /// only goes out with analytics is sent as its default instead.
    void IdleIncomeConfigs();

protected:
    void RegisterInstance() override;

private:
    static constexpr float kDefaultIdleIncomeSeconds = 4;
    static constexpr float kDefaultOvertakeSeconds = 7;

    void ReadBin();
    void ReadUpgradePanel();
    void ReadTiles();
    void ReadRaceRewards();
    void ReadCombo();
    void ReadGarage();
    void ReadRaceButtons();
    void ReadIdleIncomeFrequency();
    void ReportFileParameters() const;
};

}  // namespace services
