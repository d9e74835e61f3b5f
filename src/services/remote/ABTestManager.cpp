/*
 * Fills the game's settings in two passes. LoadRemoteConfig runs on the one-time signal of
 * NV_RemoteConfigHelper and writes prices, rewards and race data into fields and shared assets;
 * IdleIncomeConfigs runs on each delivery of the remote files and sets the idle income and
 * overtake values. Both go through small readers that take a fallback and return it, usually with
 * a warning, when a value is missing or unusable. In the first pass a single number falls back to
 * what its field already holds, and a list to its entry in remote_defaults. RegisterInstance must
 * run before the signals are raised.
 */
#include "services/remote/ABTestManager.h"

#include <algorithm>

#include "core/text/DataTransformer.h"
#include "sdk/QVKAnalytics.h"
#include "services/remote/NV_RemoteConfigHelper.h"
#include "services/remote/QVKRemoteConfigFilesUtilities.h"
#include "services/remote/RemoteDefaults.h"

namespace services {
namespace {

using Difficulty = core::RaceButtonSO::Difficulty;
using Files = QVKRemoteConfigFilesUtilities;
using Remote = NV_RemoteConfigHelper;

constexpr const char* kFeature = "clok";
constexpr const char* kIdleIncomeFile = "idle_income.json";
constexpr const char* kEventParamsFile = "event_params.json";

// Zero counts as unusable here, unlike in ReadAmount. Both numbers must have the same type for the
// template to resolve, which is why callers with an int and a float fallback cast first.
template <class Number>
Number PositiveOr(Number fallback, const char* key, Number value) {
    if (value > 0) return value;
    Log::Warning("Remote value {} keeps its default: {} is not positive", key, value);
    return fallback;
}

int ReadPositive(const char* key, int fallback) {
    // GetInt has already replaced an absent or unreadable value by the fallback, so PositiveOr is
    // left to catch a number that parsed but is zero or negative.
    return PositiveOr(fallback, key, Remote::GetInt(key, fallback));
}

// Falls back in two cases: silently when the key has no text, and with a warning when the text
// yields no numbers. The signs of the entries aren't checked, so callers that need that use
// ReadAmounts.
template <class Number>
std::vector<Number> ReadList(const char* key, std::vector<Number> fallback) {
    const std::string text = Remote::GetString(key);
    if (text.empty()) return fallback;

    std::vector<Number> list;
    if constexpr (std::is_integral_v<Number>) {
        list = core::DataTransformer::ParseDataToInt(text);
    } else {
        list = core::DataTransformer::ParseDataToFloat(text);
    }
    if (!list.empty()) return list;
    Log::Warning("Remote value {} keeps its default: \"{}\" has no numbers", key, text);
    return fallback;
}

/// Coins, or a factor of coins: a negative one would run the player into debt.
template <class Number>
Number ReadAmount(const char* key, Number fallback) {
    // Zero is accepted: a price of 0 is free, and a factor of 0 pays nothing.
    Number amount;
    if constexpr (std::is_integral_v<Number>) {
        amount = Remote::GetInt(key, fallback);
    } else {
        amount = Remote::GetFloat(key, fallback);
    }
    if (amount >= 0) return amount;
    Log::Warning("Remote value {} keeps its default: {} is negative", key, amount);
    return fallback;
}

// One negative entry rejects the whole list, so remote and default prices are never mixed: "100,
// -5, 300" gives the complete default list. The fallback must not be empty, because
// std::ranges::min needs at least one element.
template <class Number>
std::vector<Number> ReadAmounts(const char* key, std::vector<Number> fallback) {
    std::vector<Number> amounts = ReadList(key, fallback);
    if (std::ranges::min(amounts) >= 0) return amounts;
    Log::Warning("Remote value {} keeps its default: it has a negative entry", key);
    return fallback;
}

/// A file value that only goes out with analytics: whatever keeps it from being read, the event carries its default,
/// and the player's income, read after it, doesn't wait on it.
template <class Value, class Read>
Value ReadReported(const char* key, Value fallback, Read read) {
    try {
        // An absent value, given as an empty optional, takes the fallback quietly; an Error takes
        // it with a log entry. Exceptions of other types still reach the caller.
        return read().value_or(fallback);
    } catch (const Error& error) {
        Log::Error("ABTestManager:: {} is reported as {}: {}", key, fallback, error.what());
        return fallback;
    }
}

// The check relies on Normal being the lowest enumerator and Extream the highest. A bad number is
// replaced rather than dropped, so the entries after it stay matched to their races.
Difficulty DifficultyOf(int number) {
    const auto difficulty = static_cast<Difficulty>(number);
    if (difficulty >= Difficulty::Normal && difficulty <= Difficulty::Extream) return difficulty;
    Log::Warning("Remote value race_difficulties: {} is no difficulty, and counts as Normal", number);
    return Difficulty::Normal;
}

}  // namespace

void ABTestManager::RegisterInstance() {
    MonoSingleton::RegisterInstance();
    Object().KeepAcrossLoads();
    Remote::OnRemoteReady.Add(this, &ABTestManager::LoadRemoteConfig);
    Files::OnRemoteReady.Add(this, &ABTestManager::IdleIncomeConfigs);
    // Added after IdleIncomeConfigs so that the listener finds the new values in place. The test
    // is made once, here, so a listener assigned later isn't subscribed.
    if (idleIncomeListener) Files::OnRemoteReady.Add(this, idleIncomeListener);
}

void ABTestManager::LoadRemoteConfig() {
    // Checked before anything is read, so a missing asset stops the pass before it has changed
    // some settings and not others.
    const bool isWired = upgradeBoxPriceSOList && upgradeIncomePriceSOList && upgradeTapPriceSOList &&
                         tilePriceSOList && raceRewardsSOList && raceButtonSo && AIConfig;
    if (!isWired) throw Error("ABTestManager lacks one of its assets");

    ReadBin();
    ReadUpgradePanel();
    ReadTiles();
    ReadRaceRewards();
    ReadCombo();
    ReadGarage();
    ReadRaceButtons();
}

void ABTestManager::ReadBin() {
    binCapacity = ReadPositive("bin_capacity", binCapacity);
    binCountdown = ReadPositive("countdown", binCountdown);
}

void ABTestManager::ReadUpgradePanel() {
    box_click_amount = ReadPositive("box_click_amount", box_click_amount);
    upgradeBoxPriceSOList->intList = ReadAmounts("upgrade_box", remote_defaults::UpgradePrices());
    upgradeIncomePriceSOList->intList = ReadAmounts("upgrade_income", remote_defaults::UpgradePrices());
    upgradeTapPriceSOList->intList = ReadAmounts("upgrade_tap", remote_defaults::TapPrices());
}

void ABTestManager::ReadTiles() {
    const int asked = Remote::GetInt("max_tile_amount", max_tile_amount);
    // An amount out of bounds moves to the nearer bound instead of the default: a request for 0
    // gives kFreeTiles, and one above kMaxTiles gives kMaxTiles.
    max_tile_amount = std::clamp(asked, core::TilesData::kFreeTiles, core::TilesData::kMaxTiles);
    if (max_tile_amount != asked)
        Log::Warning("Remote value max_tile_amount is held to {}: a board can't have {}", max_tile_amount, asked);
    tilePriceSOList->intList = ReadAmounts("upgrade_tile", remote_defaults::TilePrices());
}

void ABTestManager::ReadRaceRewards() {
    raceRewardsSOList->intList = ReadAmounts("race_rewards_win", remote_defaults::RaceRewards());
    // The factors are floats, so ReadAmount takes its GetFloat branch for them, while the reward
    // list above holds whole coins.
    raceRewardsSecondMultipler = ReadAmount("race_rewards_second_multiplier", raceRewardsSecondMultipler);
    raceRewardsThirdMultipler = ReadAmount("race_rewards_third_multiplier", raceRewardsThirdMultipler);
    raceRewardsHardMultipler = ReadAmount("race_rewards_hard_multiplier", raceRewardsHardMultipler);
    raceRewardsExtremeMultipler = ReadAmount("race_rewards_extreme_multiplier", raceRewardsExtremeMultipler);
}

void ABTestManager::ReadCombo() {
    comboMinAmountList = ReadAmounts("combo_min_amount_level", remote_defaults::ComboMinAmounts());
    comboMaxAmountList = ReadAmounts("combo_max_amount_level", remote_defaults::ComboMaxAmounts());
    comboMultiplerList = ReadAmounts("combo_multiplier_level", remote_defaults::ComboMultipliers());
    comboCooldown = ReadPositive("combo_cooldown", comboCooldown);
}

void ABTestManager::ReadGarage() {
    // Read without a range check, so zero or a negative number is kept as it comes.
    garageUnlockLevel = Remote::GetInt("garage_unlock_level", garageUnlockLevel);

    // Each pair holds a reference to the field, so the loop below can both read its default and
    // write the result back.
    const std::pair<const char*, int&> prices[] = {
        {"garage_azur_blue", garageAzureBlue},  {"garage_yellow", garageYellow},
        {"garage_fuscia", garageFuscia},        {"garage_sticker1", garageSticker1},
        {"garage_sticker2", garageSticker2},    {"garage_sticker5", garageSticker5},
        {"garage_sticker8", garageSticker8},    {"garage_sticker13", garageSticker13},
        {"garage_sticker14", garageSticker14},  {"garage_neon_blue", garageNeonBlue},
        {"garage_neon_green", garageNeonGreen},
    };
    // The assignment runs from right to left: with garage_yellow at 650 and a remote value of 700,
    // ReadAmount returns 700, the field takes it, and then the map entry does. A new price needs
    // just a row in the table above.
    for (const auto& [key, price] : prices) GarageItems[key] = price = ReadAmount(key, price);
}

void ABTestManager::ReadRaceButtons() {
    core::RaceButtonSO& races = *raceButtonSo;
    races.raceUnlockLevels = ReadList("race_unlock_level", remote_defaults::RaceUnlockLevels());
    races.raceLocks.clear();
    // Rebuilt from the levels so that both lists keep the same length and order. Level 0 means
    // that the race has no lock: levels 0, 3, 5 give false, true, true.
    for (const int level : races.raceUnlockLevels) races.raceLocks.push_back(level != 0);

    races.raceTopRivals = ReadList("race_top_rivals", remote_defaults::RaceTopRivals());
    // The opponents get the same list that the race buttons hold, so both must be updated
    // together.
    AIConfig->raceNpcLevels = races.raceTopRivals;

    races.raceDifficulties.clear();
    for (const int number : ReadList("race_difficulties", remote_defaults::RaceDifficulties()))
        races.raceDifficulties.push_back(DifficultyOf(number));
}

// The interval is read first because ReportFileParameters sends it. If that lookup throws, the
// report and the reads after it don't run for this delivery. Fallbacks here are the constants and
// not the current fields, so a value that is gone from a later delivery returns to its default.
void ABTestManager::IdleIncomeConfigs() {
    Log::Info("ABTestManager::IdleIncomeConfigs");
    ReadIdleIncomeFrequency();
    ReportFileParameters();

    constexpr const char* kOvertakeKey = "overtakeFrequency";
    OvertakeCountdownTimer =
        PositiveOr(kDefaultOvertakeSeconds, kOvertakeKey, Remote::GetFloat(kOvertakeKey, kDefaultOvertakeSeconds));
    item_idle_income_list = ReadAmounts("item_idle_income", remote_defaults::IncomeByLevel());
    itemIdleIncomeMultiperList = ReadAmounts("income_multiplier", remote_defaults::IncomeByLevel());
}

void ABTestManager::ReadIdleIncomeFrequency() {
    constexpr const char* kKey = "idle_income_frequency";
    if (const std::optional<int> seconds = Files::GetIntValue(kFeature, kIdleIncomeFile, kKey)) {
        // A file value of 6 becomes 6 seconds; 0 or less is present but not positive, so
        // PositiveOr turns it into the default of 4. The branch below handles a value that is
        // absent.
        idle_income_frequency = PositiveOr(kDefaultIdleIncomeSeconds, kKey, static_cast<float>(*seconds));
        Log::Info("ABTestManager:: idle_income_frequency = {}", idle_income_frequency);
    } else {
        idle_income_frequency = kDefaultIdleIncomeSeconds;
        Log::Warning(
            "ABTestManager:: not able to retrieve idle_income_frequency from remote config files, feature clok, "
            "fileName idle_income.json");
    }
}

void ABTestManager::ReportFileParameters() const {
    const auto text = [](const char* file, const char* key) {
        // Held as a std::string so that ReadReported's Value is a string too, and not a character
        // pointer.
        const std::string fallback = "NA";
        return sdk::EventParam{key,
                               ReadReported(key, fallback, [&] { return Files::GetStringValue(kFeature, file, key); })};
    };
    // Absent or unreadable numbers go out as -1. Every parameter is read on its own, so a failure
    // in one leaves the others with their real values.
    const auto number = [](const char* file, const char* key) {
        return sdk::EventParam{key, ReadReported(key, -1, [&] { return Files::GetIntValue(kFeature, file, key); })};
    };
    sdk::EventParams params{{"idle_income_frequency", idle_income_frequency}};
    params.push_back(text(kIdleIncomeFile, "test_parameter_1"));
    params.push_back(number(kIdleIncomeFile, "test_parameter_2"));
    params.push_back(text(kEventParamsFile, "event_param_string"));
    params.push_back(number(kEventParamsFile, "event_param_int"));
    sdk::QVKAnalytics::LogEvent(sdk::QVKAnalytics::kGameChannel, "fileConfigParams", std::move(params));
}

}  // namespace services
