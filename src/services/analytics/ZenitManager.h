#pragma once

#include "core/assets/IntListSO.h"
#include "core/assets/RaceButtonSO.h"
#include "core/assets/StringListSO.h"
#include "core/base/MonoSingleton.h"
#include "sdk/EventParams.h"
#include "services/Prelude.h"

namespace services {

/// The game's gateway to the publisher layer: starts it, reports missions and sends the analytics events.
class ZenitManager : public core::MonoSingleton<ZenitManager> {
public:
    std::shared_ptr<core::StringListSO> countryNameSO;
    std::shared_ptr<core::RaceButtonSO> raceButtonConfig;
    std::shared_ptr<core::IntListSO> boxPrices;
    std::shared_ptr<core::IntListSO> clickPrices;
    std::shared_ptr<core::IntListSO> incomePrices;
    std::shared_ptr<core::IntListSO> tilePrices;

    /// "Merge", "Garage", "Race", "RaceEnd", "RaceResults" or "WorldRank".
    std::string _currentLocation = "Merge";

    void SetCurrentLocation(std::string location) { _currentLocation = std::move(location); }

    // Missions

    sdk::EventParams InitializeParameters() const;
    void MissionStarted(int level);
    void MissionComplete(int level, int rank);
    void MissionFail(int level, int rank);

    // Races. `raceID` counts from 1, and `trackID` is the id of the track being raced.

    void RaceButtonTapped(const std::string& result, const std::string& location);
    void RaceStarted(int raceID, int replayAmount, const std::string& location, int trackID);
    /// Keeps the counts for the next `RaceCompleted` or `RaceFailed`.
    void UpdateRaceCollisionsData(int obstaclesCollisionsAmount, int carsCollisionsAmount);
    void RaceCompleted(int raceID, int replayAmount, int rank, int trackID);
    void RaceFailed(int raceID, int replayAmount, int rank, int trackID);
    void RaceResultsShowed(int rank, const std::string& status, int trackID);
    void WorldRankShowed(int leaderboardRank, const std::string& status);

    // The board and the economy

    void ItemUpgrades(const std::string& item, int itemLevel);
    void CurrencyTransaction(int amount, std::int64_t balance, const std::string& category, const std::string& source,
                             const std::string& currency);
    /// `capacity` is how full the bin is, in percent.
    void BinEngagement(int capacity);
    void TileUnlock(const std::string& source, int tileNumber);
    void LogSoftCurrencyStatus(const std::string& source);

    // Screens

    void GarageOpened();
    void GarageClosed(int purchasedCount);
    void TutorialStep(const std::string& tutorialName, int stepID, const std::string& stepName,
                      const std::string& stepStatus);
    void CarAttributesInfoOpen(const std::string& source);
    void LogSettingsChange(const std::string& source, const std::string& result);
    void LogRateUsShowed();
    void LogRateUsClosed();
    void LogAppClosed();

protected:
    void RegisterInstance() override;

private:
    sdk::EventParams RaceParameters(int raceID, int replayAmount, int trackID) const;
    sdk::EventParams CarLevelParameters(int raceIndex) const;
    void RaceEnded(const std::string& eventName, int raceID, int replayAmount, int rank, int trackID);

    int _lastRaceLogged = 1;
    int _obstaclesHitInLastRace = 0;
    int _carsHitInLastRace = 0;
};

}  // namespace services
