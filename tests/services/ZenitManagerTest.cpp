/*
 * Sends analytics events through `ZenitManager`, `AdsManager`, the money and the loss of focus,
 * and reads them back from the file they are written to. The fixture wires the manager with price
 * lists and cities of known content, then creates two car items whose levels show up in the
 * events. `LastLine` turns the newest record into one line of text, so a test checks the name,
 * channel, values and key order in a single comparison. `Wire` has to be called again after a
 * restart.
 */
#include "engine/config/Configs.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "services/ServicesTest.h"
#include "services/adverts/AdsManager.h"
#include "services/analytics/AppClosedEventsDispatcher.h"
#include "services/analytics/ZenitManager.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

using namespace testing;
using Json = nlohmann::ordered_json;

class Analytics : public ServicesTest {
protected:
    Analytics() { Wire(); }

    void Wire() {
        // The lists share no number, so a cost in an event shows both its list and its place in
        // it: 21 is the second click price, 40 the first tile price.
        const auto prices = [](const char* name, std::vector<int> list) {
            const auto asset = Configs::Create<core::IntListSO>(name);
            asset->intList = std::move(list);
            return asset;
        };
        zenit = Place<ZenitManager>([&](ZenitManager& manager) {
            manager.countryNameSO = Configs::Create<core::StringListSO>("Cities");
            manager.countryNameSO->STRList = {"A", "B", "C", "D", "E"};
            manager.raceButtonConfig = Configs::Load<core::RaceButtonSO>("RaceButtons");
            manager.boxPrices = prices("Box", {10, 11, 12});
            manager.clickPrices = prices("Click", {20, 21, 22});
            manager.incomePrices = prices("Income", {30, 31, 32});
            manager.tilePrices = prices("Tile", {40, 41, 42});
        });
        Place<AppClosedEventsDispatcher>();
        // These levels come back as tireLvl=4 and engineLvl=2. No body item is created, and
        // bodyLvl is then 1.
        core::CurrentItems()->CreateItem(std::make_shared<core::ItemData>(0, true, core::ItemType::Tires, 4));
        core::CurrentItems()->CreateItem(std::make_shared<core::ItemData>(1, true, core::ItemType::Engine, 2));
    }

    /// The newest line of the analytics file, as "name channel key=value ...".
    std::string LastLine() const {
        // The search starts two from the end to pass over the final newline. For "a\nb\n" it
        // starts at 2, finds the newline at 1 and cuts from 2. With a single line nothing is
        // found, and npos + 1 wraps to 0, the start of the file. At least one event must have been
        // written.
        const std::string file = data.Read("analytics.jsonl");
        // The ordered JSON type keeps the keys as they stand in the file, which makes their order
        // part of the comparison.
        const Json line = Json::parse(file.substr(file.rfind('\n', file.size() - 2) + 1));
        std::string text = line["name"].get<std::string>() + " " + line["channel"].dump();
        // Texts get single quotes and other values don't, so a number sent as a text would not
        // match.
        for (const auto& [key, value] : line["params"].items())
            text += " " + key + "=" + (value.is_string() ? "'" + value.get<std::string>() + "'" : value.dump());
        return text;
    }

    engine::Ref<ZenitManager> zenit;
};

TEST_F(Analytics, EveryEventReachesTheFileWithItsKeysInOrder) {
    core::CurrentLevel().Race = 9;
    core::CurrentCar()->winedRaceCount = 7;
    ZenitManager& z = *zenit;
    // Obstacles come first, then cars. The counts are kept by the manager and appear in both the
    // completed and the failed race below.
    z.UpdateRaceCollisionsData(3, 2);
    const std::string race = " 4 missionID=9 levelID=13 difficulty='Hard' raceID=8 replay_amount=1 ";
    const std::string levels = "carLevel=7 carRequiredLevel=0 carSuggestedLevel=24";
    const std::string mission = "missionName='B' tireLvl=4 engineLvl=2 bodyLvl=1 tiles_unlocked=6 tiles_total=6";

    const struct {
        std::function<void()> send;
        std::string line;
        // The default is for events that must leave the location as it was.
        std::string location = "unchanged";
    } cases[] = {
        {[&] { z.GarageOpened(); }, "garageOpened 4 missionID=9", "Garage"},
        {[&] { z.GarageClosed(2); }, "garageClosed 4 missionID=9 itemsPurchased=2", "Merge"},
        {[&] { z.RaceStarted(8, 1, "main", 13); }, "raceStarted" + race + levels + " buttonID='main'", "Race"},
        {[&] { z.RaceCompleted(8, 1, 1, 13); },
         "raceCompleted" + race + "rank=1 collided_obstacle=3 collided_car=2 " + levels, "RaceEnd"},
        {[&] { z.RaceFailed(8, 1, 5, 13); },
         "raceFailed" + race + "rank=5 collided_obstacle=3 collided_car=2 " + levels, "RaceEnd"},
        {[&] { z.RaceResultsShowed(1, "Win", 13); }, "raceResultsShowed 4 missionID=9 levelID=13 rank=1 status='Win'",
         "RaceResults"},
        {[&] { z.WorldRankShowed(70, "Win"); }, "worldRankShowed 4 missionID=9 leaderboard_rank=70 status='Win'",
         "WorldRank"},
        {[&] { z.ItemUpgrades("box_level", 2); }, "itemUpgrades 4 missionID=9 item='box_level' level=2"},
        {[] { core::CurrentMoney()->SpendMoney(5, "bin", "bin_buy"); },
         "currencyTransaction 4 missionID=9 amount=-5 balance=-5 category='bin' source='bin_buy' currency='cash'"},
        {[&] { z.TutorialStep("T", 1, "S", "started"); },
         "tutorialStep 4 missionID=9 tutorialName='T' stepID=1 stepName='S' stepStatus='started'"},
        {[&] { z.BinEngagement(40); }, "binEngagement 4 missionID=9 capacity=40"},
        {[&] { z.TileUnlock("rv", 7); }, "tileUnlock 4 missionID=9 source='rv' tile_number=7"},
        {[&] { z.CarAttributesInfoOpen("attributes_ui"); },
         "carAttributesInfoButton 4 missionID=9 source='attributes_ui'"},
        {[&] { z.RaceButtonTapped("locked", "main"); },
         "raceButtonTapped 4 missionID=9 raceID=8 result='locked' " + levels + " buttonID='main'"},
        {[&] { z.LogSoftCurrencyStatus("tilePanel"); },
         "softCurrencyStatus 4 missionID=9 source='tilePanel' balance=-5 boxLevelCost=10 clickLevelCost=21 "
         "incomeLevelCost=31 additionalTileCost=40"},
        {[&] { z.LogSettingsChange("music", "off"); }, "settingsChange 4 missionID=9 source='music' result='off'"},
        {[&] { z.LogRateUsShowed(); }, "rateUsShowed 4 missionID=9"},
        {[&] { z.LogRateUsClosed(); }, "rateUsClosed 4 missionID=9"},
        {[&] { z.MissionStarted(9); }, "missionStarted 4 missionID=9 " + mission + " online=false"},
        {[&] { z.MissionFail(9, 4); }, "missionFailed 4 " + mission + " rank=4 online=false"},
        {[] { AdsManager::rvWatched("RV_Cup"); }, "RV_Cup 1 location='RV_Cup' lastMissionID=9"},
        {[] { AdsManager::rvImpression("RV_Bin"); }, "RV_Bin 1 location='RV_Bin' adReady=1 lastMissionID=9"},
    };
    // The cases run in order on one manager and share its state: the 5 spent in the currency case
    // is the balance of -5 that the later soft currency case expects.
    for (const auto& c : cases) {
        // Set back each time, so that a location left by the case before can't pass for this
        // one's.
        z.SetCurrentLocation("unchanged");
        c.send();
        EXPECT_EQ(LastLine(), c.line);
        EXPECT_EQ(z._currentLocation, c.location) << c.line;
    }
}

// Mission 1 reports all item levels as 0, although the fixture's car has tires at 4 and an engine
// at 2. For later missions the five cities are used in a circle, so mission 25 is back at 'A'.
TEST_F(Analytics, TheFirstMissionIsTheGarageAndCitiesRepeat) {
    zenit->MissionStarted(1);
    EXPECT_THAT(LastLine(), HasSubstr("missionName='Garage' tireLvl=0 engineLvl=0 bodyLvl=0"));

    core::CurrentLevel().Race = 25;
    core::CurrentCar()->winedRaceCount = 23;
    zenit->MissionStarted(25);
    EXPECT_THAT(LastLine(), HasSubstr("missionName='A'"));
}

TEST_F(Analytics, ACostPastItsListIsTheFirstAndAFullBoardCostsNothing) {
    // The box list has the places 0 to 2, so level 3 is just past its end and costs the first
    // price, 10.
    core::CurrentUIData()->boxLevel = 3;
    core::CurrentTiles()->buyedTile = 17;
    zenit->LogSoftCurrencyStatus("upgradePanel");
    EXPECT_THAT(LastLine(), AllOf(HasSubstr("boxLevelCost=10"), EndsWith("additionalTileCost=40")));

    // At 18 bought tiles nothing is left to buy and the cost is 0, where 17 still gave the price
    // 40.
    core::CurrentTiles()->buyedTile = 18;
    zenit->LogSoftCurrencyStatus("upgradePanel");
    EXPECT_THAT(LastLine(), EndsWith("additionalTileCost=0"));
}

TEST_F(Analytics, APauseReportsTheLastRaceAlsoAfterARestart) {
    Application::SetFocus(false);
    Application::SetFocus(true);
    // Losing focus sends the event; getting it back adds none.
    EXPECT_THAT(heard.TakeNames("analytics"), ElementsAre("appClosed"));
    EXPECT_EQ(LastLine(), "appClosed 4 missionID=1 raceID=1 location='Merge'");

    // Sets the last race to 5 and the location to 'RaceEnd'. After the restart the race is still
    // 5, but the location is 'Merge' again, as it isn't carried over.
    zenit->RaceFailed(5, 0, 3, 1);
    // Writes the prefs out before `Start` ends this run.
    Prefs::Save();
    Step();
    Start();
    Wire();
    Application::SetFocus(false);
    EXPECT_EQ(LastLine(), "appClosed 4 missionID=1 raceID=5 location='Merge'");
}

}  // namespace
}  // namespace services
