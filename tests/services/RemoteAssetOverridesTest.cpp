/*
 * Writes a remote.json, fetches it and checks which of its values end up in the fields of a config
 * asset. `Fetch` does the whole run: the file, a fresh engine, a new `CarTuning`, the controller
 * wired to `config`, then the step in which the values arrive. `config` belongs to the fixture and
 * not to that run, so switches set before a `Fetch` apply to it and stay set for the next.
 */
#include "core/records/ERaceDifficulty.h"
#include "engine/config/Configs.h"
#include "sdk/QVKCore.h"
#include "services/ServicesTest.h"
#include "services/remote/RemoteAssetOverridesController.h"

namespace services {
namespace {

using namespace testing;

// The starting value of a field is also what a refused override has to leave behind. `mileage` has
// a type that isn't overridden: "8" leaves it at 3, without a warning.
struct CarTuning : ConfigAsset {
    bool turbo = true;
    int gears = 5;
    float speed = 1.5f;
    core::ERaceDifficulty difficulty = core::ERaceDifficulty::Easy;
    std::string label = "old";
    std::vector<int> prices{1};
    std::vector<float> ratios{0.5f};
    std::vector<std::string> names{"old"};
    std::int64_t mileage = 3;

    void OnLoaded() override {
        // Makes `gears = 0` a readable number that still has to be undone: the field goes back to
        // 5, with one warning.
        if (gears < 1) throw Error("gears: expected 1 or more");
    }
};
BOOST_DESCRIBE_STRUCT(CarTuning, (), (turbo, gears, speed, difficulty, label, prices, ratios, names, mileage))

class RemoteAssetOverrides : public ServicesTest {
protected:
    void Fetch(const std::string& json) {
        remote.Write("remote.json", json);
        Start();
        tuning = Configs::Create<CarTuning>("CarTuning");
        config->remotelyControlledAssets = {tuning};
        controller = Place<RemoteAssetOverridesController>([this](auto& c) { c._config = config; });
        sdk::QVKCore::Setup();
        Step();
    }

    std::shared_ptr<RemoteAssetOverridesConfig> config = std::make_shared<RemoteAssetOverridesConfig>();
    std::shared_ptr<CarTuning> tuning;
    engine::Ref<RemoteAssetOverridesController> controller;
};

TEST_F(RemoteAssetOverrides, ConvertByTheFieldsType) {
    const struct {
        std::string field, value, result;
        bool warns = false;
    } cases[] = {
        {"turbo", "TRUE", "True"},
        {"turbo", "yes", "False"},
        {"turbo", "", "True"},
        {"gears", " +7 ", "7"},
        {"gears", "1.5", "5", true},
        {"gears", "0", "5", true},
        {"speed", "2e1", "20"},
        {"speed", "NaN", "1.5", true},
        {"difficulty", "Impossible", "Impossible"},
        {"difficulty", "3", "Challenging"},
        {"difficulty", "9", "Normal", true},
        {"difficulty", "Silly", "Easy", true},
        {"label", "new", "new"},
        {"prices", "4;5;6", "4;5;6"},
        {"prices", "4;x;6", "1", true},
        {"ratios", "0.25;2", "0.25;2"},
        {"names", "a;; b", "a;; b"},
        {"mileage", "8", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field + " = " + c.value);
        Fetch(fmt::format(R"({{"CarTuning_{}": "{}"}})", c.field, c.value));
        const std::vector<engine::Field> fields = tuning->Fields();
        EXPECT_EQ(std::ranges::find(fields, c.field, &engine::Field::name)->value.ToText(), c.result);
        // The bool serves as the expected size: false is no warning, true exactly one.
        EXPECT_THAT(heard.TakeWarnings(), SizeIs(c.warns));
    }
}

TEST_F(RemoteAssetOverrides, FollowTheSwitches) {
    config->useAssetNamePrefix = false;
    config->checkFloats = false;
    config->excludedParameters = {"label"};
    // Without the prefix, `gears` matches by its bare name and `CarTuning_turbo` matches nothing.
    // `checkFloats` holds `speed` at 1.5 but doesn't stop the float list `ratios`.
    Fetch(R"({"gears": 6, "CarTuning_turbo": false, "speed": 9, "ratios": "9", "label": "new"})");

    EXPECT_EQ(std::tie(tuning->gears, tuning->turbo, tuning->speed, tuning->label), std::tuple(6, true, 1.5f, "old"));
    EXPECT_THAT(tuning->ratios, ElementsAre(9));
}

TEST_F(RemoteAssetOverrides, RunOnlyWhenAskedAndNeverAfterAFailedFetch) {
    config->runOnRemoteFetchedEvent = false;
    Fetch(R"({"CarTuning_gears": 6})");
    controller->OverrideAssets(false);
    EXPECT_EQ(tuning->gears, 5);

    // The event is still switched off from the first half, so the 6 comes from the run on start.
    config->runOnStart = true;
    Fetch(R"({"CarTuning_gears": 6})");
    EXPECT_EQ(tuning->gears, 6);
}

}  // namespace
}  // namespace services
