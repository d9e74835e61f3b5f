/*
 * Drives remote values from a JSON file through `Remote` into the fields and asset lists of
 * `ABTestManager`, and checks what is taken, refused or reported on the way. The fixture's `Fetch`
 * writes the file, restarts the engine, wires the components and steps once; the values arrive in
 * that step, not during the wiring. `FetchFiles` adds a map of feature files, which `Files` reads
 * and from which the idle income interval and one analytics report are made. Tests that call
 * `Wire` without `Fetch` run with no remote.json in the folder, which makes the fetch fail.
 */
#include "engine/config/Configs.h"
#include "engine/scene/Scenes.h"
#include "sdk/QVKAnalytics.h"
#include "sdk/QVKCore.h"
#include "services/ServicesTest.h"
#include "services/boot/WaitForRemoteConfigReady.h"
#include "services/remote/ABTestManager.h"
#include "services/remote/NV_RemoteConfigHelper.h"
#include "services/remote/PostProcessingSwitch.h"
#include "services/remote/QVKRemoteConfigFilesUtilities.h"

namespace services {
namespace {

using namespace testing;
using core::IntListSO;
using Files = QVKRemoteConfigFilesUtilities;
using Remote = NV_RemoteConfigHelper;
using enum core::RaceButtonSO::Difficulty;

class RemoteValues : public ServicesTest {
protected:
    // Sets up the receivers before `Setup`, so they are in place when the fetch completes in a
    // later step. It can run again after each `Start`, since the restarted engine needs new
    // components.
    void Wire() {
        Place<Remote>();
        values = Place<ABTestManager>([this](ABTestManager& manager) {
            manager.upgradeBoxPriceSOList = Configs::Load<IntListSO>("BoxPrices");
            manager.upgradeIncomePriceSOList = Configs::Load<IntListSO>("IncomePrices");
            manager.upgradeTapPriceSOList = Configs::Load<IntListSO>("TapPrices");
            manager.tilePriceSOList = Configs::Load<IntListSO>("TilePrices");
            manager.raceRewardsSOList = Configs::Load<IntListSO>("RaceRewards");
            manager.raceButtonSo = Configs::Load<core::RaceButtonSO>("RaceButtons");
            manager.AIConfig = Configs::Load<core::AIConfig>("AIConfig");
            // Reads through `values`, which is assigned when `Place` returns. The listener
            // therefore relies on not being called while the manager is still waking.
            manager.idleIncomeListener = [this] { intervalHeard = values->idle_income_frequency; };
        });
        Files::Initialize();
        sdk::QVKCore::Setup();
    }

    void Fetch(const std::string& json) {
        remote.Write("remote.json", json);
        Start();
        Wire();
        Step();
    }

    /// `otherValues` are more members of the remote values, each followed by a comma.
    void FetchFiles(const std::string& idleIncome, const std::string& otherValues = "") {
        remote.Write("idle.JSON", idleIncome);
        remote.Write("events.json", R"({"event_param_string": "summer", "event_param_int": 5})");
        // The entries cover the ways a feature file can be listed: two that exist, `blank` with a
        // number where a file name belongs, and `gone` with a name for which no file is written.
        // `idle_income.json` is served from a file with another name, idle.JSON.
        Fetch("{" + otherValues + R"("fileConfig_empty": "{}", "fileConfig_clok": {"idle_income.json": "idle.JSON",
                  "blank": 5, "event_params.json": "events.json", "gone": "gone.json"}})");
    }

    // The tuple holds copies of the lists, so a result kept from before a step or a new `Fetch`
    // can be compared with the live assets afterwards.
    auto AssetValues() const {
        const core::RaceButtonSO& races = *values->raceButtonSo;
        return std::tuple(values->upgradeBoxPriceSOList->intList, values->upgradeIncomePriceSOList->intList,
                          values->upgradeTapPriceSOList->intList, values->tilePriceSOList->intList,
                          values->raceRewardsSOList->intList, races.raceUnlockLevels, races.raceTopRivals,
                          races.raceDifficulties, values->AIConfig->raceNpcLevels);
    }

    auto AllValues() const {
        const ABTestManager& v = *values;
        return std::tuple(AssetValues(), v.binCapacity, v.binCountdown, v.box_click_amount, v.max_tile_amount,
                          v.raceRewardsSecondMultipler, v.raceRewardsThirdMultipler, v.raceRewardsHardMultipler,
                          v.raceRewardsExtremeMultipler, v.comboMinAmountList, v.comboMaxAmountList,
                          v.comboMultiplerList, v.comboCooldown, v.garageUnlockLevel, v.GarageItems,
                          v.idle_income_frequency, v.OvertakeCountdownTimer, v.item_idle_income_list,
                          v.itemIdleIncomeMultiperList);
    }

    engine::Ref<ABTestManager> values;
    // Set by the listener from `Wire`; 0 means that it hasn't been called.
    float intervalHeard = 0;
};

TEST_F(RemoteValues, TypedGettersFallBackToTheDefault) {
    Fetch(R"({"true": "true", "TRUE": "TRUE", "one": 1, "zero": 0, "yes": "yes", "half": 1.5, "padded": " -7 ",
              "empty": "", "nan": "NaN", "huge": "1e99"})");
    const struct {
        const char* key;
        int integer;
        float number;
        // Empty when the text is no bool. `GetBool` must then return its fallback, which is why
        // the loop below tries both false and true.
        std::optional<bool> flag;
    } cases[] = {
        {"true", 1, 9, true}, {"TRUE", 9, 9, true},  {"one", 1, 1, true},    {"zero", 0, 0, false},
        {"yes", 9, 9, {}},    {"half", 9, 1.5f, {}}, {"padded", -7, -7, {}}, {"empty", 9, 9, {}},
        {"absent", 9, 9, {}}, {"nan", 9, 9, {}},     {"huge", 9, 9, {}},
    };
    // The default 9 is none of the numbers in the file, so a 9 always means a fallback. The
    // getters judge the same text separately: "true" is 1 as an int, 9 as a float and true as a
    // bool, while "TRUE" is readable as a bool alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Remote::GetInt(c.key, 9), c.integer);
        EXPECT_EQ(Remote::GetFloat(c.key, 9), c.number);
        for (const bool fallback : {false, true})
            EXPECT_EQ(Remote::GetBool(c.key, fallback), c.flag.value_or(fallback));
    }
    // An empty text counts as no value, even for a string.
    EXPECT_EQ(Remote::GetString("empty", "default"), "default");
    // A number too big for its type is refused as an error; "NaN" and the others are only texts.
    EXPECT_THAT(heard.TakeErrors(),
                ElementsAre(HasSubstr("Remote value huge keeps its default: 1e99 is out of range"),
                            HasSubstr("Remote value huge keeps its default: 1e99 is out of range")));
}

// The limits of a 32-bit int, one step outside at both ends and exactly on the lower one.
// 4294967297 is 2^32 + 1, which would come out as a plausible 1 if it were cut to 32 bits, instead
// of the default 24.
TEST_F(RemoteValues, AnIntegerThatAnIntCannotHoldIsRefusedWithAnError) {
    Fetch(R"({"above": "4294967297", "justAbove": "2147483648", "below": "-2147483649", "fits": "-2147483648"})");
    EXPECT_EQ(Remote::GetInt("above", 24), 24);
    EXPECT_EQ(Remote::GetInt("justAbove", 5), 5);
    EXPECT_EQ(Remote::GetInt("below", 3), 3);
    EXPECT_EQ(Remote::GetInt("fits", 2), -2147483648);
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("above keeps its default: 4294967297 is out of range"),
                                                HasSubstr("justAbove keeps its default: 2147483648 is out of range"),
                                                HasSubstr("below keeps its default: -2147483649 is out of range")));
}

TEST_F(RemoteValues, TheReadySignalComesOnceEvenAfterAFailedFetch) {
    int signals = 0;
    // Subscribed before `Wire`, so that a signal raised too early would be counted as well.
    Remote::OnRemoteReady.Add([&] { ++signals; });
    Wire();
    // A second component gives way to the first: its reference is empty by the end, and `Instance`
    // still answers.
    const auto second = Place<Remote>();
    EXPECT_FALSE(Remote::Instance->IsRemoteReady());

    Step();
    // Reports another completed fetch, this time a successful one. The count must stay at 1.
    sdk::QVKAnalytics::OnRemoteFetchCompletedEvent.Raise(true);

    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(Remote::Instance->IsRemoteReady());
    EXPECT_FALSE(second);
}

TEST_F(RemoteValues, TheSampleGateOpensItsSceneOnlyAfterTheFetch) {
    Scenes::Define("NV_RemoteConfig_DemoMainScene", [] {});
    // The gate wakes before there is a `Remote` at all, and has to wait through two steps without
    // opening anything.
    Place<WaitForRemoteConfigReady>();
    Step(2);
    EXPECT_EQ(Scenes::CurrentName(), "");

    Wire();
    Step(2);
    EXPECT_EQ(Scenes::CurrentName(), "NV_RemoteConfig_DemoMainScene");
}

TEST_F(RemoteValues, TheShippedFileTheAssetsAndTheDefaultsAgree) {
    Wire();
    // Taken before the step, so these are the lists as the assets hold them. After the failed
    // fetch they must be unchanged.
    const auto authored = AssetValues();
    Step();
    const auto defaults = AllValues();
    EXPECT_EQ(AssetValues(), authored);
    EXPECT_THAT(values->item_idle_income_list, SizeIs(25));

    // Drops the warnings of the first run, so that the check at the end covers the second run
    // alone.
    heard.TakeWarnings();
    Start();
    // `Start` has just installed the service on the test's own folder. Installing it again with
    // default options replaces that folder as the source.
    sdk::InstallLocalService();
    Wire();
    Step();
    EXPECT_EQ(AllValues(), defaults);
    EXPECT_THAT(heard.TakeWarnings(), IsEmpty());
}

// Lists are replaced whole and not merged: two incomes leave two entries, not 25. Entries that
// can't be read are skipped, so " 4 ;x;5;" gives 4 and 5, and a bare number such as 6 makes a list
// of one. The difficulty 7 is unknown, becomes Normal and is warned about.
TEST_F(RemoteValues, ReplaceFieldsAndWholeLists) {
    Fetch(
        R"({"countdown": 30, "upgrade_box": "1;2", "upgrade_income": "3", "upgrade_tap": " 4 ;x;5;", "upgrade_tile": 6,
              "race_rewards_win": "7;8", "race_rewards_hard_multiplier": 3.5, "garage_yellow": 1, "overtakeFrequency": 2.5,
              "race_unlock_level": "0;12", "race_top_rivals": "9;10", "race_difficulties": "2;1;7",
              "item_idle_income": "0.5;1e2", "income_multiplier": "3"})");
    using Ints = std::vector<int>;
    // The last list is `raceNpcLevels` in `AIConfig`. It has no key of its own here:
    // `race_top_rivals` fills both it and `raceTopRivals`.
    EXPECT_EQ(AssetValues(), std::tuple(Ints{1, 2}, Ints{3}, Ints{4, 5}, Ints{6}, Ints{7, 8}, Ints{0, 12}, Ints{9, 10},
                                        std::vector{Extream, Hard, Normal}, Ints{9, 10}));
    // The locks follow from the new unlock levels 0 and 12: the first race is open, the second
    // locked.
    EXPECT_THAT(values->raceButtonSo->raceLocks, ElementsAre(false, true));
    EXPECT_EQ(values->binCountdown, 30);
    EXPECT_EQ(values->raceRewardsHardMultipler, 3.5f);
    EXPECT_EQ(values->OvertakeCountdownTimer, 2.5f);
    EXPECT_EQ(values->garageYellow, 1);
    EXPECT_THAT(values->GarageItems, AllOf(SizeIs(11), Contains(Pair("garage_yellow", 1))));
    EXPECT_THAT(values->item_idle_income_list, ElementsAre(0.5f, 100));
    EXPECT_THAT(values->itemIdleIncomeMultiperList, ElementsAre(3));
    EXPECT_THAT(heard.TakeWarnings(), Contains(HasSubstr("race_difficulties")));
}

// Each value is refused on its own key and must leave all the others alone, hence the comparison
// of everything with a run on an empty object. A list with no readable entry, such as "a;b" or
// ";", is refused rather than emptied, and one negative entry in "1;-2" refuses the whole list.
TEST_F(RemoteValues, WhatTheGameCannotRunOnKeepsItsDefaultWithAWarning) {
    Fetch("{}");
    const auto defaults = AllValues();
    const std::pair<std::string, std::string> cases[] = {
        {"bin_capacity", "0"},       {"countdown", "-1"},          {"box_click_amount", "0"},
        {"combo_cooldown", "-5"},    {"overtakeFrequency", "0"},   {"race_rewards_hard_multiplier", "Infinity"},
        {"upgrade_box", "a;b"},      {"race_difficulties", ";"},   {"item_idle_income", "NaN"},
        {"max_tile_amount", "1000"}, {"item_idle_income", "1;-2"}, {"race_rewards_third_multiplier", "-0.1"},
        {"garage_yellow", "-1"},
    };
    for (const auto& [key, value] : cases) {
        Fetch(fmt::format(R"({{"{}": "{}"}})", key, value));
        EXPECT_EQ(AllValues(), defaults) << key;
        EXPECT_THAT(heard.TakeWarnings(), Contains(HasSubstr(key)));
    }
    // The amount is also bounded from below: asking for 2 still leaves 6.
    Fetch(R"({"max_tile_amount": 2})");
    EXPECT_EQ(values->max_tile_amount, 6);
}

TEST_F(RemoteValues, TheFeatureFilesSetTheIdleIncomeInterval) {
    // Only a positive whole number written without quotes or a decimal point is taken. 2.0, "2"
    // and 0 all end in the interval 4.
    const std::pair<std::string, float> cases[] = {{"2", 2}, {"2.0", 4}, {"\"2\"", 4}, {"0", 4}};
    for (const auto& [written, seconds] : cases) {
        FetchFiles(R"({"test_parameter_1": 5, "test_parameter_2": 8, "idle_income_frequency": )" + written + "}");
        EXPECT_EQ(intervalHeard, seconds) << written;
        // The report carries the interval in use, not the one written: 2.0 in the file goes out as
        // 4.0. `test_parameter_1` is the number 5 where a text is expected and so goes out as
        // "NA", while `test_parameter_2` keeps its 8.
        EXPECT_THAT(
            heard.TakeReports(),
            ElementsAre(fmt::format(
                R"(fileConfigParams {{"channel":4,"params":{{"idle_income_frequency":{:.1f},"test_parameter_1":"NA",)"
                R"("test_parameter_2":8,"event_param_string":"summer","event_param_int":5}}}})",
                seconds)));
    }
}

// Each missing member logs one error and is replaced, by "NA" for the text and -1 for the number.
// The delivery goes on, so the interval, the other remote values and the lists still arrive.
TEST_F(RemoteValues, AMemberMissingFromAFileThatOnlyAnalyticsReadsGoesOutAsItsDefault) {
    FetchFiles(R"({"idle_income_frequency": 2})", R"("overtakeFrequency": 2.5, )");
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("test_parameter_1"), HasSubstr("test_parameter_2")));
    EXPECT_THAT(heard.TakeReports(),
                ElementsAre(R"(fileConfigParams {"channel":4,"params":{"idle_income_frequency":2.0,)"
                            R"("test_parameter_1":"NA","test_parameter_2":-1,"event_param_string":"summer",)"
                            R"("event_param_int":5}})"));
    EXPECT_EQ(intervalHeard, 2);
    EXPECT_EQ(values->OvertakeCountdownTimer, 2.5f);
    EXPECT_THAT(values->item_idle_income_list, SizeIs(25));
    EXPECT_THAT(values->itemIdleIncomeMultiperList, SizeIs(25));
}

// Shows the order inside a delivery. The combo lists are filled before the interval is read and
// keep their 25 entries; the idle income list comes after it and stays empty, and the listener
// isn't called.
TEST_F(RemoteValues, AMissingIntervalEndsThatDeliveryOnly) {
    FetchFiles(R"({"test_parameter_1": "spring", "test_parameter_2": 3})");
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("idle_income_frequency")));
    EXPECT_EQ(intervalHeard, 0);
    EXPECT_THAT(values->item_idle_income_list, IsEmpty());
    EXPECT_THAT(values->comboMinAmountList, SizeIs(25));
}

TEST_F(RemoteValues, FileUtilitiesAnswerFromTheFeatureMap) {
    // Asked before `Initialize` and the fetch, there is no map yet. That is nullopt and not an
    // empty list.
    EXPECT_EQ(Files::ListFeaturesFiles(), std::nullopt);
    const std::string content = R"({"idle_income_frequency": 2, "test_parameter_1": "", "test_parameter_2": 0})";
    FetchFiles(content);

    // Features are listed without their `fileConfig_` prefix, and `empty` is listed although it
    // has no files.
    EXPECT_THAT(Files::ListFeaturesFiles(), Optional(ElementsAre("empty", "clok")));
    EXPECT_FALSE(Files::FeatureFileExists("empty"));
    EXPECT_EQ(Files::ReadFileText("clok", "idle_income.json"), content);
    EXPECT_THAT(Files::ReadFileBytes("clok", "idle_income.json"), Optional(ElementsAreArray(content)));
    EXPECT_EQ(Files::GetFileSize("clok", "idle_income.json"), Count(content));
    EXPECT_TRUE(Files::IsFileType("clok", "idle_income.json", ".json"));

    // `FileExists` answers from the map, so it is true for `gone` even though gone.json isn't
    // there. Reading tells the difference: the size is -1, the bytes are nullopt and the text
    // throws.
    EXPECT_TRUE(Files::FileExists("clok", "gone"));
    EXPECT_EQ(Files::GetFileSize("clok", "gone"), -1);
    EXPECT_EQ(Files::ReadFileBytes("clok", "gone"), std::nullopt);
    EXPECT_THROW(Files::ReadFileText("clok", "gone"), Error);
    EXPECT_FALSE(Files::FileExists("clok", "blank"));
    EXPECT_THROW(Files::GetFilePath("clok", "unlisted"), Error);
}

TEST_F(RemoteValues, TheNewRaceMechanicTurnsPostProcessingOffForTheSwitchsLife) {
    for (const bool isOn : {false, true}) {
        // fmt writes a bool as true or false, which without quotes is a JSON boolean.
        Fetch(fmt::format(R"({{"newRaceMechanic": {}}})", isOn));
        const auto pipeline = std::make_shared<RenderPipeline>();
        const auto grade = pipeline->postProcessing = std::make_shared<PostProcessing>();
        const auto component = Place<PostProcessingSwitch>([&](auto& s) {
            s.rendererSettings = pipeline;
            s.defaultPostProcessing = grade;
        });
        Step();
        EXPECT_EQ(pipeline->postProcessing, isOn ? nullptr : grade);
        // Destroyed at once, so that the restored pipeline can be checked without another step.
        // When the switch was off, `grade` was never taken out.
        component->Object().DestroyImmediately();
        EXPECT_EQ(pipeline->postProcessing, grade);
    }
}

}  // namespace
}  // namespace services
