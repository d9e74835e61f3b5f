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
    void UseRemoteFolder() { options.publisher.remoteDir = data.Path() / "remote"; }
};

TEST_F(Boot, AFirstRunWritesEveryRecordAndOpensTheTutorial) {
    Launch(options);
    WaitFor("LoadingScreen/Tip");
    EXPECT_EQ(Scenes::CurrentName(), "BootScene");
    const auto save = nlohmann::json::parse(data.Read("save.json"));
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
    data.Write("remote/remote.json", R"({"AIConfig_rubberBandingMaxSpeedUpMultiplier": 3e38,
        "AIConfig_rubberBandingMaxSlowDownMultiplier": 2, "AIConfig_racePerformanceRandomDecreaseMin": -2147483648,
        "AIConfig_racePerformanceRandomDecreaseMax": 2147483647})");
    Start(SavedGame{});
    EXPECT_THAT(heard.TakeWarnings(), Contains(HasSubstr("keeps its default")).Times(4));
}

}  // namespace
