/*
 * Edits game configs through the inspector panel and checks the live values behind its rows. A
 * test opens the panel, scrolls a row into reach, types or taps, then reads the same field back
 * from the loaded config, so a change that stayed in the widget would not pass. One test goes on
 * into a race to see an edited value at work, and the last swaps the panel's own list of configs.
 */
#include "debug/inspector/ScriptableInspectorConfig.h"
#include "engine/config/Configs.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Parse.h"
#include "engine/ui/ScrollView.h"
#include "play/debug/DebugTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Inspector : public DebugTest {
protected:
    static std::shared_ptr<debug::ScriptableInspectorConfig> Config() {
        return Configs::Load<debug::ScriptableInspectorConfig>("ScriptableInspectorConfig");
    }

    /// The live value behind the row "Asset.field".
    static std::string ValueOf(const std::string& row) {
        // The row name doubles as the lookup path: "StartBoost.type" splits into the asset
        // "StartBoost" and its field "type". An unknown field throws instead of giving an empty
        // text, which a string field may rightly hold.
        const std::vector<std::string> names = Split(row, '.');
        for (const Field& field : Configs::Load(names.at(0))->Fields())
            if (field.name == names.at(1)) return field.value.ToText();
        throw Error("There is no field {}", row);
    }

    /// Drags the list until the row is near its middle, or as near as it goes.
    void ScrollTo(const std::string& row) {
        const Vec2 middle = CenterOf("Inspector/List");
        const Ref<SceneObject> target = Find("Inspector/List")->Find(row);
        // The row may stay up to 450 from the middle. The limit of 100 drags ends the loop if the
        // row never gets there.
        for (int drags = 0; drags < 100 && std::abs(target->Position().y - middle.y) > 450; ++drags) {
            const float before = target->Position().y;
            FingerDown(middle);
            // One drag covers 800 at most. With the middle at 1300 and the row at 200, the gap of
            // 1100 is cut to 800; if the list follows the finger, the row lands at 1000, which is
            // near enough.
            FingerMove(middle + Vec2{0, std::clamp(middle.y - before, -800.0f, 800.0f)});
            Wait(0.6);
            FingerUp();
            Wait(0.4);
            // A row that moved less than 20 means the list has reached its end, so more drags
            // would not help.
            if (std::abs(target->Position().y - before) < 20) break;
        }
    }
};

TEST_F(Inspector, EditsTextualFieldsAndBadTextChangesNothing) {
    Start({});
    OpenTool("OpenInspector");
    // The value is the text of the whole field, so for a vector or colour it is a fragment such as
    // ", 1.5, ". Typed text can differ from it: "0.5; 1e1" is stored as "0.5;10".
    const struct {
        const char *row, *input, *typed, *value, *spoiler;
    } cases[] = {
        {"RaceCarConfig.maxSpeed", "Input", "91.5", "91.5", "x"},
        {"RaceCarConfig.raycastLayer", "Input", "-7", "-7", ".5"},
        {"RaceCarConfig.engineLevelMaxSpeedChange", "Input", "0.5; 1e1", "0.5;10", ";;2"},
        {"AIConfig.raceNpcLevels", "Input", "1;2;3", "1;2;3", ";"},
        {"AIConfig.racePerformanceClamp", "Y", "4", "(0.5, 4)", ",5"},
        {"EnvironmentsConfig.startAreaPositionLoop", "Z", "-2.5", ", -2.5)", "-"},
        {"HarbourEnvironment.fogColor", "G", "1.5", ", 1.5, ", "e"},
    };
    for (const auto& c : cases) {
        const std::string input = fmt::format("{}/{}", c.row, c.input);
        ScrollTo(c.row);
        Retype(input, c.typed);
        const std::string value = ValueOf(c.row);
        EXPECT_THAT(value, HasSubstr(c.value)) << c.row;

        // The spoiler is added to the accepted text with no Return yet: "-7" becomes "-7.5", which
        // is no integer. The field must keep the bad text while the config keeps its last good
        // value.
        Tap(input);
        Type(c.spoiler);
        EXPECT_EQ(ValueOf(c.row), value) << c.row;
        EXPECT_EQ(TextOf(input), std::string(c.typed) + c.spoiler);
        PressKey("Return");
    }
    EXPECT_EQ(Find("HarbourEnvironment.fogColor/Preview")->Get<ui::Image>()->GetColor().g, 1.5f);
}

TEST_F(Inspector, EditsStringsBoolsAndEnumerations) {
    Start({});
    OpenTool("OpenInspector");
    ScrollTo("StartBoost.id");
    // A semicolon separates list entries elsewhere but is plain text in a string field, and an
    // emptied input is a valid string.
    for (const char* text : {"a; b", ""}) {
        Retype("StartBoost.id/Input", text);
        EXPECT_EQ(ValueOf("StartBoost.id"), text);
    }

    ScrollTo("StartBoost.applyEffects");
    const std::string before = ValueOf("StartBoost.applyEffects");
    Tap("StartBoost.applyEffects/Toggle");
    EXPECT_NE(ValueOf("StartBoost.applyEffects"), before);

    ScrollTo("StartBoost.type");
    Tap("StartBoost.type/Select");
    Step(2);
    EXPECT_THAT(TextsOf("StartBoost.type/Values"), ElementsAre("None", "Accelerate", "Decelerate", "Side"));
    Tap("StartBoost.type/Side");
    EXPECT_EQ(ValueOf("StartBoost.type"), "Side");
    Tap("StartBoost.type/Select");
    Tap("StartBoost.type/None");
    EXPECT_EQ(ValueOf("StartBoost.type"), "None");
    // Exactly three texts also shows that the list of values has closed again.
    EXPECT_THAT(TextsOf("StartBoost.type"), ElementsAre("type", "EBoosterType", "None"));
}

TEST_F(Inspector, TheNextRaceFollowsAnEditedTopSpeed) {
    Start({});
    OpenTool("OpenInspector");
    ScrollTo("RaceCarConfig.maxSpeed");
    Retype("RaceCarConfig.maxSpeed/Input", "20");
    Tap("Inspector/Close");
    LaunchRace("1");

    FingerDown({540, 500});
    Wait(4);
    EXPECT_NEAR(Player().Velocity(), 20, 5);
}

TEST_F(Inspector, TheTwoCopiesLineUp) {
    Start({});
    // The list is replaced before the panel opens. CityNames adds no row to the copied text below.
    Config()->configs = {Configs::Load("RaceRewards"), Configs::Load("CityNames"), Configs::Load("SkipItsConfig")};
    OpenTool("OpenInspector");
    EXPECT_TRUE(IsVisible("InspectorMissingFields"));

    Tap("CopyData");
    EXPECT_THAT(
        Clipboard::Text(),
        testing::MatchesRegex("RaceRewards\tintList\t[0-9;]+\nSkipItsConfig\tshowMissingPopUp\t(True|False)\n"));
    // One line for each of the two rows copied above, so the two texts line up when pasted side by
    // side.
    Tap("CopyRemoteState");
    EXPECT_EQ(Clipboard::Text(), "0\n1\n");

    Tap("Inspector/Close");
    Config()->configs.clear();
    Tap("OpenInspector");
    EXPECT_TRUE(IsVisible("Inspector/Empty"));
    EXPECT_FALSE(IsVisible("Inspector/List"));
}
