/*
 * Boots the game on data folders in different states and checks the scene that it reaches, the
 * configuration that it runs on and the files that it leaves. Saves and remote files are written
 * before the launch that is to read them. Remote values are optional: a bad one is passed over
 * with its default kept, whereas a damaged save is replaced by its backup and set aside under
 * another name.
 */
#include <nlohmann/json.hpp>

#include "engine/config/Configs.h"
#include "play/PlayTest.h"
#include "services/remote/ABTestManager.h"

namespace {

using namespace testing;
using engine::Scenes;
using services::ABTestManager;

class Boot : public PlayTest {
protected:
    // Only names the folder. It comes into being with the first `data.Write` under it, so a test
    // can also boot with no folder there.
    void UseRemoteFolder() { options.publisher.remoteDir = data.Path() / "remote"; }
};

TEST_F(Boot, AFirstRunWritesEveryRecordAndOpensTheTutorial) {
    // `Start` would run on past the loading screen, so the game is only launched here and caught
    // halfway, with its records already written.
    Launch(options);
    WaitFor("LoadingScreen/Tip");
    EXPECT_EQ(Scenes::CurrentName(), "BootScene");
    const auto save = nlohmann::json::parse(OnDisk("save.json"));
    EXPECT_EQ(save.size(), 9u);
    EXPECT_EQ(save["ObservableCarData"]["purchasedColorsIndex"], nlohmann::json::array({0}));
    EXPECT_TRUE(save["ObservableItemsData"]["itemsData"].empty());

    WaitForScene("TutorialScene");
    EXPECT_FALSE(IsVisible("LoadingScreen"));
    EXPECT_FALSE(IsVisible("Splash"));
    EXPECT_TRUE(IsVisible("AdvertBanner/Strip"));
    EXPECT_THAT(heard.TakeWarnings(), IsEmpty());
}

TEST_F(Boot, WithTheTutorialPlayedOpensTheMainScene) {
    Start(SavedGame{});
    EXPECT_EQ(Scenes::CurrentName(), "GameScene");
}

TEST_F(Boot, TheRemoteFolderChangesPricesAssetsAndTheIncomeInterval) {
    UseRemoteFolder();
    // A list is written with semicolons, so "1;2" becomes the prices 1 and 2. Two configuration
    // files are pointed at the same both.json, which therefore has to hold the fields of both.
    data.Write("remote/remote.json", R"({"upgrade_tile": "1;2", "AIConfig_racePerformanceBase": 0.5,
        "fileConfig_clok": {"idle_income.json": "both.json", "event_params.json": "both.json"}})");
    data.Write("remote/both.json", R"({"idle_income_frequency": 2, "test_parameter_1": "", "test_parameter_2": 0,
        "event_param_string": "", "event_param_int": 0})");
    Start(SavedGame{});

    EXPECT_THAT(engine::Configs::Load<core::IntListSO>("TilePrices")->intList, ElementsAre(1, 2));
    EXPECT_EQ(engine::Configs::Load<core::AIConfig>("AIConfig")->racePerformanceBase, 0.5f);
    EXPECT_EQ(ABTestManager::Instance().idle_income_frequency, 2);
}

TEST_F(Boot, RunsOnTheDefaultsWhenTheRemoteFileIsMissingOrBroken) {
    UseRemoteFolder();
    // The order matters: the first round finds no file, and the second writes a broken one that
    // would stay for any round after it.
    for (const bool isBroken : {false, true}) {
        if (isBroken) data.Write("remote/remote.json", "{oops");
        Start(SavedGame{});
        EXPECT_EQ(Scenes::CurrentName(), "GameScene");
        EXPECT_THAT(ABTestManager::Instance().item_idle_income_list, SizeIs(25));
        EXPECT_THAT(ABTestManager::Instance().itemIdleIncomeMultiperList, SizeIs(25));
    }
}

TEST_F(Boot, OverridesThatNoRaceCouldRunOnKeepTheirDefaults) {
    UseRemoteFolder();
    // The first value is finite but near the top of what a float holds. The last two are the
    // limits of a 32-bit integer, and the span between them, 4294967295, fits in no such integer.
    // Each of the four keys is refused by itself, with a warning of its own.
    data.Write("remote/remote.json", R"({"AIConfig_rubberBandingMaxSpeedUpMultiplier": 3e38,
        "AIConfig_rubberBandingMaxSlowDownMultiplier": 2, "AIConfig_racePerformanceRandomDecreaseMin": -2147483648,
        "AIConfig_racePerformanceRandomDecreaseMax": 2147483647})");
    Start(SavedGame{});
    EXPECT_THAT(heard.TakeWarnings(), Contains(HasSubstr("keeps its default")).Times(4));
}

TEST_F(Boot, ASaveWithAFieldOfTheWrongTypeGivesWayToItsBackup) {
    const SavedGame saved{
        .board =
            {{0, Body, 3}, {1, Body, 3}, {2, Engine, 5}, {3, Tires, 2}, {4, Tires, 2}, {5, Body, 1}, {6, Engine, 1}},
        .coins = 929,
        .tiles = 7};
    const auto onDisk = [&](const std::string& file) { return nlohmann::json::parse(OnDisk(file)); };
    // Coins are compared with "at least", as the amount may grow while the game runs; the seven
    // items must be exact.
    const auto holdsTheGame = [&](const std::string& file) {
        const nlohmann::json save = onDisk(file);
        EXPECT_EQ(save["ObservableItemsData"]["itemsData"].size(), 7u) << file;
        EXPECT_GE(save["ObservableMoney"]["Coin"], 929) << file;
    };
    // With a backup that is damaged too, the newer file is played on, and both are kept.
    // A number that its field can't hold, or a kind that nothing has, is as damaged as a text.
    const struct {
        const char* field;
        nlohmann::json value;
    } cases[] = {{"/ObservableItemsData/itemsData", "none"},
                 {"/ObservableMoney/Coin", "lots"},
                 {"/ObservableMoney/Coin", 1e30},
                 {"/ObservableItemsData/itemsData/2/ItemType", "Wheels"},
                 {"both files", {}}};
    // "both files" is not a path into the save but picks the other branch below. The other rows
    // name the field to damage in save.json alone.
    for (const auto& [damaged, value] : cases) {
        SCOPED_TRACE(damaged + (" = " + value.dump()));
        // The last round's game has to end before its folder is removed, or it could write into
        // the new one.
        Kill();
        std::filesystem::remove_all(data.Path());
        // A run that starts and quits leaves both save.json and its backup on disk, so there are
        // two files to damage.
        Start(saved);
        Quit();
        const bool isBackupDamaged = damaged == std::string("both files");
        const auto damage = [&](const std::string& file, const char* field, const nlohmann::json& as) {
            nlohmann::json save = onDisk(file);
            // Swaps the one field and keeps the rest, so the file is still valid JSON and only a
            // check of the field's type or range can find the damage.
            save[nlohmann::json::json_pointer(field)] = as;
            data.Write(file, save.dump());
        };
        if (isBackupDamaged) {
            damage("save.json", "/ObservableItemsData/itemsData", "none");
            damage("save.json.bak", "/ObservableMoney/Coin", "none");
        } else {
            damage("save.json", damaged, value);
        }
        // Taken before the game runs again, to compare byte for byte with the copies that it sets
        // aside.
        const std::string damagedFile = data.Read("save.json");
        const std::string damagedBackup = data.Read("save.json.bak");

        Start();
        if (isBackupDamaged) {
            EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("save.json.bak is not whole either (ObservableMoney"),
                                                        HasSubstr("save.json: ObservableItemsData")));
        } else {
            // The whole preferences give way with it, and are kept.
            EXPECT_THAT(heard.TakeErrors(), UnorderedElementsAre(HasSubstr("save.json gives way to its backup"),
                                                                 HasSubstr("kept as prefs.json.newer")));
        }
        // When both are damaged, the newer file is played without its unreadable items, so the
        // board is empty while its 929 coins remain. Otherwise the backup brings back all seven
        // items.
        EXPECT_EQ(SavedBoard().size(), isBackupDamaged ? 0u : 7u);
        EXPECT_GE(Coins(), 929);
        // Another quit and start shows that the copies set aside outlast a session, and that the
        // save and its backup are both whole again.
        Restart();
        EXPECT_EQ(data.Read("save.json.corrupt"), damagedFile);
        if (isBackupDamaged) {
            EXPECT_EQ(data.Read("save.json.bak.corrupt"), damagedBackup);
        } else {
            EXPECT_EQ(SavedBoard().size(), 7u);
            holdsTheGame("save.json");
            holdsTheGame("save.json.bak");
        }
    }
}

}  // namespace
