/*
 * Turns game happenings into analytics events. Race, economy and screen methods build a parameter
 * list and pass it to Send, which puts the current missionID in front, while the mission methods
 * go through Missions with the parameters of InitializeParameters. Several methods also move
 * _currentLocation once their event is sent, and RaceEnded stores the last race's id; LogAppClosed
 * later reports both. RegisterInstance must have run first, since it restores that id from Prefs
 * and subscribes to money transactions. The asset pointers are checked on use, so a missing one
 * throws from the method that needs it.
 */
#include "services/analytics/ZenitManager.h"

#include "core/DataManager.h"
#include "engine/reflect/EnumNames.h"
#include "engine/storage/Prefs.h"
#include "sdk/QVKAnalytics.h"
#include "sdk/QVKCore.h"
#include "sdk/QVKGameProgression.h"
#include "services/remote/QVKRemoteConfigFilesUtilities.h"

namespace services {
namespace {

using core::ItemType;
using core::TilesData;
using sdk::EventParams;
using sdk::Joined;
using Missions = sdk::QVKGameProgression::FirebaseEvents;

constexpr const char* kLastRaceKey = "Analytics_LastRaceId";
constexpr int kRacesPerCity = 4;
constexpr int kRacesPerCycle = 20;

void Send(const std::string& name, const EventParams& params = {}) {
    sdk::QVKAnalytics::LogEvent(name, Joined({{"missionID", core::CurrentLevel().Race}}, params));
}

/// A manager that was made on demand, outside the boot scene, has no assets.
template <class Asset>
const Asset& Wired(const std::shared_ptr<Asset>& asset) {
    if (!asset) throw Error("ZenitManager lacks one of its assets");
    return *asset;
}

/// Past the end of the list, its first entry.
int PriceAt(const std::shared_ptr<core::IntListSO>& prices, int level) {
    // The level is a zero-based index. With three prices, level 2 gives the third, and level 3
    // gives the first again.
    const std::vector<int>& list = Wired(prices).intList;
    return At(list, level < Count(list) ? level : 0);
}

}  // namespace

// Subscribing here means that currency transactions are logged without any caller naming this
// class. The object is kept across scene loads, so the location and the collision counts outlive
// the scene in which they were set.
void ZenitManager::RegisterInstance() {
    Object().KeepAcrossLoads();
    MonoSingleton::RegisterInstance();
    core::Money::OnCurrencyTransaction.Add(this, &ZenitManager::CurrencyTransaction);
    QVKRemoteConfigFilesUtilities::Initialize();
    sdk::QVKCore::Setup();
    // Restored so that an appClosed sent before any race ends in this run still names the race
    // that ended last in an earlier one. Without a stored value it is 1.
    _lastRaceLogged = Prefs::GetInt(kLastRaceKey, 1);
    _currentLocation = "Merge";
}

// Describes the player's progress for the mission events. During the tutorial, when Race is 1, the
// name is fixed and the part levels are sent as 0, so neither countryNameSO nor the current items
// are consulted.
EventParams ZenitManager::InitializeParameters() const {
    const bool isTutorial = core::CurrentLevel().Race == 1;
    // Wins are grouped by four into cities, and the cities start over after twenty wins. With 27
    // wins, 27 % 20 is 7 and 7 / 4 is 1, the second name; 19 wins give index 4, and 20 give 0
    // again.
    const int city = core::CurrentCar()->winedRaceCount % kRacesPerCycle / kRacesPerCity;
    const std::string name = isTutorial ? "Garage" : AtOrNearest(Wired(countryNameSO).STRList, city);
    const auto level = [&](ItemType part) {
        return isTutorial ? 0 : core::CurrentItems()->GetHighestItemLevelByType(part);
    };
    return {{"missionName", name},
            {"tireLvl", level(ItemType::Tires)},
            {"engineLvl", level(ItemType::Engine)},
            {"bodyLvl", level(ItemType::Body)},
            {"tiles_unlocked", core::CurrentTiles()->buyedTile + TilesData::kFreeTiles},
            {"tiles_total", core::CurrentTiles()->activeTile}};
}

void ZenitManager::MissionStarted(int level) {
    Missions::MissionStarted(level, InitializeParameters());
}

// The level is ignored here and in MissionFail: the events carry the shared parameters and the
// rank. MissionStarted is the one that passes its level on.
void ZenitManager::MissionComplete(int, int rank) {
    Missions::MissionComplete(Joined(InitializeParameters(), {{"rank", rank}}));
}

void ZenitManager::MissionFail(int, int rank) {
    Missions::MissionFailed(Joined(InitializeParameters(), {{"rank", rank}}));
}

EventParams ZenitManager::RaceParameters(int raceID, int replayAmount, int trackID) const {
    // Race ids count from 1 and the config's entries from 0, so race 1 reads entry 0.
    const std::string difficulty = EnumName(Wired(raceButtonConfig).GetDifficulty(raceID - 1));
    return {{"levelID", trackID}, {"difficulty", difficulty}, {"raceID", raceID}, {"replay_amount", replayAmount}};
}

// Takes the zero-based index, unlike RaceParameters, which takes the id and subtracts one itself.
// Callers that hold a raceID must pass raceID - 1.
EventParams ZenitManager::CarLevelParameters(int raceIndex) const {
    const core::RaceButtonSO& races = Wired(raceButtonConfig);
    return {{"carLevel", core::CurrentItems()->GetCarLevel()},
            {"carRequiredLevel", races.GetUnlockLevel(raceIndex)},
            {"carSuggestedLevel", races.GetTopRivals(raceIndex)}};
}

void ZenitManager::RaceButtonTapped(const std::string& result, const std::string& location) {
    // The number of wins serves both as the index of the next race and, plus one, as its id: after
    // 6 wins the event carries raceID 7 and the levels of entry 6.
    const int wins = core::CurrentCar()->winedRaceCount;
    EventParams params = Joined({{"raceID", wins + 1}, {"result", result}}, CarLevelParameters(wins));
    params.push_back({"buttonID", location});
    Send("raceButtonTapped", params);
}

void ZenitManager::RaceStarted(int raceID, int replayAmount, const std::string& location, int trackID) {
    EventParams params = Joined(RaceParameters(raceID, replayAmount, trackID), CarLevelParameters(raceID - 1));
    params.push_back({"buttonID", location});
    Send("raceStarted", params);
    // Set after the event has gone out, so an exception while the parameters are built leaves the
    // former location in place.
    _currentLocation = "Race";
}

// Must be called before the race's end is reported, because RaceEnded reads these two counts as
// they stand and doesn't reset them.
void ZenitManager::UpdateRaceCollisionsData(int obstaclesCollisionsAmount, int carsCollisionsAmount) {
    _obstaclesHitInLastRace = obstaclesCollisionsAmount;
    _carsHitInLastRace = carsCollisionsAmount;
}

void ZenitManager::RaceCompleted(int raceID, int replayAmount, int rank, int trackID) {
    RaceEnded("raceCompleted", raceID, replayAmount, rank, trackID);
}

void ZenitManager::RaceFailed(int raceID, int replayAmount, int rank, int trackID) {
    RaceEnded("raceFailed", raceID, replayAmount, rank, trackID);
}

// Shared by RaceCompleted and RaceFailed, which differ in the event name alone. The id is put in
// the field and in Prefs before the event is built, so it is kept even if a missing
// raceButtonConfig makes the parameters throw.
void ZenitManager::RaceEnded(const std::string& eventName, int raceID, int replayAmount, int rank, int trackID) {
    _lastRaceLogged = raceID;
    Prefs::SetInt(kLastRaceKey, raceID);

    const EventParams outcome{
        {"rank", rank}, {"collided_obstacle", _obstaclesHitInLastRace}, {"collided_car", _carsHitInLastRace}};
    Send(eventName,
         Joined(RaceParameters(raceID, replayAmount, trackID), Joined(outcome, CarLevelParameters(raceID - 1))));
    _currentLocation = "RaceEnd";
}

void ZenitManager::RaceResultsShowed(int rank, const std::string& status, int trackID) {
    Send("raceResultsShowed", {{"levelID", trackID}, {"rank", rank}, {"status", status}});
    _currentLocation = "RaceResults";
}

void ZenitManager::WorldRankShowed(int leaderboardRank, const std::string& status) {
    Send("worldRankShowed", {{"leaderboard_rank", leaderboardRank}, {"status", status}});
    _currentLocation = "WorldRank";
}

void ZenitManager::ItemUpgrades(const std::string& item, int itemLevel) {
    Send("itemUpgrades", {{"item", item}, {"level", itemLevel}});
}

// Runs as the listener of core::Money::OnCurrencyTransaction, so its parameters must stay
// compatible with that event. The balance is 64 bits wide, while the amount is an int.
void ZenitManager::CurrencyTransaction(int amount, std::int64_t balance, const std::string& category,
                                       const std::string& source, const std::string& currency) {
    Send(
        "currencyTransaction",
        {{"amount", amount}, {"balance", balance}, {"category", category}, {"source", source}, {"currency", currency}});
}

void ZenitManager::BinEngagement(int capacity) {
    Send("binEngagement", {{"capacity", capacity}});
}

void ZenitManager::TileUnlock(const std::string& source, int tileNumber) {
    Send("tileUnlock", {{"source", source}, {"tile_number", tileNumber}});
}

void ZenitManager::LogSoftCurrencyStatus(const std::string& source) {
    const auto upgrades = core::CurrentUIData();
    // The count of bought tiles is also the index of the next tile's price: with 3 bought, entry 3
    // is the fourth purchase.
    const int boughtTiles = core::CurrentTiles()->buyedTile;
    // Bought tiles can at most fill what the free ones leave. A full board reports a cost of 0 and
    // skips PriceAt, which might otherwise give the first price for a tile that can't be bought.
    const bool isBoardFull = boughtTiles >= TilesData::kMaxTiles - TilesData::kFreeTiles;
    Send("softCurrencyStatus", {{"source", source},
                                {"balance", core::CurrentMoney()->Coin},
                                {"boxLevelCost", PriceAt(boxPrices, upgrades->boxLevel)},
                                {"clickLevelCost", PriceAt(clickPrices, upgrades->clickMultipler)},
                                {"incomeLevelCost", PriceAt(incomePrices, upgrades->incomeMultipler)},
                                {"additionalTileCost", isBoardFull ? 0 : PriceAt(tilePrices, boughtTiles)}});
}

void ZenitManager::GarageOpened() {
    Send("garageOpened");
    _currentLocation = "Garage";
}

// Closing the garage returns the location to the merge board, the same value that RegisterInstance
// starts with.
void ZenitManager::GarageClosed(int purchasedCount) {
    Send("garageClosed", {{"itemsPurchased", purchasedCount}});
    _currentLocation = "Merge";
}

void ZenitManager::TutorialStep(const std::string& tutorialName, int stepID, const std::string& stepName,
                                const std::string& stepStatus) {
    Send("tutorialStep",
         {{"tutorialName", tutorialName}, {"stepID", stepID}, {"stepName", stepName}, {"stepStatus", stepStatus}});
}

void ZenitManager::CarAttributesInfoOpen(const std::string& source) {
    Send("carAttributesInfoButton", {{"source", source}});
}

void ZenitManager::LogSettingsChange(const std::string& source, const std::string& result) {
    Send("settingsChange", {{"source", source}, {"result", result}});
}

void ZenitManager::LogRateUsShowed() {
    Send("rateUsShowed");
}

void ZenitManager::LogRateUsClosed() {
    Send("rateUsClosed");
}

// The raceID is that of the last race that ended, not of one in progress: leaving during race 6
// after finishing race 5 sends 5 with the location "Race".
void ZenitManager::LogAppClosed() {
    Send("appClosed", {{"raceID", _lastRaceLogged}, {"location", _currentLocation}});
}

}  // namespace services
