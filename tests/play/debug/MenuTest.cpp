/*
 * Exercises the debug menu's cheats and the save slots as a player would, by gestures and taps,
 * and checks the outcome in the game's state, its saved board and its preferences. The slot tests
 * share one pattern: store or import a save, load it, see the application quit, then start again
 * without arguments so that the new run reads what the load left behind. Names and expected texts
 * are those on screen, while counters are read straight from the live data.
 */
#include <nlohmann/json.hpp>

#include "autoplay/Boards.h"
#include "core/assets/RaceButtonSO.h"
#include "debug/saves/PermanentSaveConfig.h"
#include "engine/config/Configs.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "merge/board/Bin.h"
#include "merge/board/Item.h"
#include "merge/board/MergeGame.h"
#include "play/debug/DebugTest.h"
#include "services/skipits/SkipItsController.h"

using namespace engine;
using services::SkipItsController;
using testing::HasSubstr;

class DebugMenu : public DebugTest {
protected:
    void TapTimes(const std::string& name, int times) {
        for (int i = 0; i < times; ++i) Tap(name);
    }

    /// Shown, bought and for sale.
    static std::tuple<int, int, int> TileCounts() {
        const auto tiles = core::CurrentTiles();
        return {tiles->activeTile, tiles->buyedTile, tiles->notOpenedTile};
    }
};

TEST_F(DebugMenu, NothingIsBuiltUntilThreeFingersTap) {
    Start({});
    EXPECT_EQ(Scenes::FindByName("DebugTools")->Find("DebugMenu")->ChildCount(), 0);
    EXPECT_EQ(Scenes::FindByName("DebugTools")->Find("StatisticsPanel")->ChildCount(), 0);

    // Two fingers must not be enough, so the menu is checked before the third comes down. The
    // later tap on its close key needs the menu to be up.
    FingerDown({300, 1300}, 0);
    FingerDown({500, 1300}, 1);
    EXPECT_FALSE(IsVisible("DebugMenu"));
    FingerDown({700, 1300}, 2);
    for (int finger = 0; finger < 3; ++finger) FingerUp(finger);
    EXPECT_FALSE(IsVisible("StatisticsPanel"));

    Tap("DebugMenu/Close");
    EXPECT_FALSE(IsVisible("DebugMenu"));
}

TEST_F(DebugMenu, OpensInTheTutorialWithTheMainScenesToolsDisabled) {
    Start({.isTutorialPlayed = false});
    OpenTool("OpenRaceLauncher");
    EXPECT_FALSE(IsVisible("RaceLauncher"));

    OpenTool("OpenOptions");
    // The options panel still opens in the tutorial, but the board cheat is greyed out there while
    // the money cheat works.
    EXPECT_FALSE(Find("Options/DeleteAllItemsOnGrid")->Get<ui::Button>()->IsInteractable());
    Tap("Options/AddMoney");
    EXPECT_EQ(Coins(), 5000);
}

TEST_F(DebugMenu, AddsAndLocksSkipIts) {
    Start({});
    OpenTool("AddSkipIt");
    EXPECT_TRUE(SkipItsController::IsAvailable());
    // Tapping the counter makes skip-its unavailable without spending any: the count still reads
    // 1.
    Tap("DebugMenu/SkipItCounter");
    EXPECT_FALSE(SkipItsController::IsAvailable());
    EXPECT_EQ(TextOf("DebugMenu/SkipItCounter"), "1");
}

TEST_F(DebugMenu, CheatsStopAtWhatTheGameHolds) {
    Start({.coins = 1200});
    OpenTool("OpenOptions");
    Tap("AddMoney");
    EXPECT_EQ(Coins(), 6200);
    // 1200 and one press of 5000 made 6200. Two removals must end at exactly 0, not at a debt.
    TapTimes("RemoveMoney", 2);
    EXPECT_EQ(Coins(), 0);

    Tap("UnlockTiles");
    EXPECT_EQ(core::CurrentTiles()->buyedTile, 0);
    // More presses than there are tiles to add. Of the 24 shown in the end, 18 are for sale and
    // none is bought; the other six count as neither.
    TapTimes("Options/AddTile", 21);
    EXPECT_EQ(TileCounts(), std::tuple(24, 0, 18));
    // Again 21 presses for 18 tiles: the surplus must not push the bought count past 18 or the
    // sale count below 0.
    TapTimes("UnlockTiles", 21);
    EXPECT_EQ(core::CurrentTiles()->activeTile, 24);
    EXPECT_EQ(core::CurrentTiles()->buyedTile, 18);
    EXPECT_EQ(TileCounts(), std::tuple(24, 18, 0));

    const auto levels = [] {
        const auto upgrades = core::CurrentUIData();
        return std::tuple(upgrades->boxLevel, upgrades->clickMultipler, upgrades->incomeMultipler);
    };
    // 27 presses overshoot each limit: the levels stop at 25, 5 and 25.
    for (const char* cheat : {"UpgradeBoxLevel", "UpgradeClickLevel", "UpgradeIncomeLevel"}) TapTimes(cheat, 27);
    Wait(10);
    EXPECT_EQ(levels(), std::tuple(25, 5, 25));
    // The reset returns the first and third to 1 but leaves the click multiplier at 5.
    Tap("ResetUpgradePanel");
    EXPECT_EQ(levels(), std::tuple(1, 5, 1));
}

TEST_F(DebugMenu, NeitherTheOptionNorTheKeyPutsUpATilePastTheCap) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key T" : "AddTile");
        Start({.board = {{0, Body, 5}, {1, Engine, 5}, {2, Tires, 5}}, .wins = 2, .boxLevel = 4, .tiles = 24});
        // The next race stays locked, so that its button offers the discounts.
        Configs::Load<core::RaceButtonSO>("RaceButtons")->raceUnlockLevels.at(2) = 20;
        core::CurrentItems()->UpdateClass();
        if (byKey) {
            for (int press = 0; press < 3; ++press) PressKey("T");
        } else {
            OpenTool("OpenOptions");
            TapTimes("Options/AddTile", 3);
            Tap("Options/Close");
        }
        EXPECT_EQ(TileCounts(), std::tuple(24, 18, 0));
        // The counters alone could be right while a surplus tile stands on the board, so the tile
        // objects are counted too.
        EXPECT_EQ(Count(merge::MergeGame::Find()->tiles), 24);

        Tap("MainRaceButton");
        Wait(1.2);
        // The box offer proves that the offers are up; without it, a missing tile offer would
        // prove nothing.
        EXPECT_TRUE(IsVisible("BoxOffer"));
        EXPECT_FALSE(IsVisible("TileOffer"));
    }
}

TEST_F(DebugMenu, ClearsTheBoardWhichThenFillsAgain) {
    Start({.board = {{0, Tires, 4}, {1, Body, 2}}});
    OpenTool("OpenOptions");
    Tap("DeleteAllItemsOnGrid");
    // Both the save and the scene have to be empty, since an item left in either would come back
    // or stay in view.
    EXPECT_EQ(SavedBoard(), Board{});
    EXPECT_FALSE(Scenes::Find<merge::Item>());

    Tap("UpgradeBoxLevel");
    ASSERT_TRUE(RunUntil([] { return !SavedBoard().empty(); }, 60));
    // The first box to arrive takes tile 0, so the cleared tiles really count as free.
    EXPECT_EQ(SavedBoard().front().tile, 0);
}

TEST_F(DebugMenu, TheEffectSamplesPlayAtEveryOpening) {
    Start({});
    // The second round catches an animation that plays once and then leaves the coin at full size,
    // because the coin must again begin below half scale.
    for (int opening = 0; opening < 2; ++opening) {
        OpenTool("OpenEffects");
        const Ref<SceneObject> coin = Find("Effects/Coin");
        ASSERT_TRUE(coin);
        EXPECT_LT(coin->LocalScale().x, 0.5f);
        Wait(3);
        EXPECT_EQ(coin->LocalScale().x, 1);

        EXPECT_FALSE(IsVisible("Effects/Number"));
        FingerDown(CenterOf("Effects/Coin"));
        FingerUp();
        EXPECT_TRUE(RunUntil([] { return IsVisible("Effects/Number"); }, 0.2));
        Tap("Effects/Close");
    }
}

using SaveSlots = DebugTest;

TEST_F(SaveSlots, ASlotIsExportedImportedAndLoadedForTheNextStart) {
    Start({.prefs = R"({"SkipIts_Amount": 7, "HasFirstRacePlayed": 3})"});
    OpenTool("OpenSaveSlots");
    Tap("Slot0/Save");
    EXPECT_EQ(TextOf("NameDialog/Input"), "Saved Slot0");
    Retype("NameDialog/Input", "Seven");
    Tap("NameDialog/Save");
    Tap("Slot0/Export");
    EXPECT_THAT(Clipboard::Text(), HasSubstr("\nSeven;SkipIts_Amount;Int;7\n"));
    // From here the clipboard holds the one copy of the save, so the import into slot 3 depends on
    // the exported text.
    Tap("Slot0/Delete");
    EXPECT_EQ(TextOf("Slot0/Name"), "EmptySlot");

    Tap("Slot3/Import");
    Tap("NameDialog/Paste");
    Tap("NameDialog/Save");
    EXPECT_EQ(TextOf("Slot3/Name"), "Seven");

    Tap("SaveSlots/Close");
    // Moves the live amount away from 7, so that the 7 found after the restart must come from the
    // slot.
    Tap("AddSkipIt");
    Tap("OpenSaveSlots");
    Tap("Slot3/Load");
    EXPECT_TRUE(Application::IsQuitting());

    Start();
    EXPECT_EQ(*SkipItsController::Amount, 7);
    EXPECT_EQ(Prefs::GetInt("HasFirstRacePlayed"), 3);
    OpenTool("OpenSaveSlots");
    EXPECT_EQ(TextOf("Slot3/Name"), "Seven");

    Tap("SaveSlots/Close");
    OpenTool("OpenOptions");
    // The slots are kept in the preferences themselves, so clearing those empties the slots as
    // well.
    Tap("ClearPreferences");
    Tap("Options/Close");
    Tap("OpenSaveSlots");
    EXPECT_EQ(TextOf("Slot3/Name"), "EmptySlot");
}

TEST_F(SaveSlots, WhatASlotOrAPreMadeSaveLoadsIsWhatTheNextStartReads) {
    const std::string slotKey = debug::PermanentSaveConfig::GetSlotKey(0);
    // Sums the bin up in one text, for example "5/5 00:45 locked". The timer is added if it is
    // visible, and "locked" if the bin is not active.
    const auto binState = [] {
        std::string state = TextsOf("Bin/Count").at(0) + "/" + TextsOf("Bin/Size").at(0);
        if (IsVisible("Bin/Timer")) state += " " + TextsOf("Bin/Timer").at(0);
        return Scenes::Find<merge::Bin>()->isActive ? state : state + " locked";
    };
    const struct {
        const char *tool, *save, *bin;
    } cases[] = {{"OpenSaveSlots", "Slot0", "0/5"}, {"OpenPreMadeSaves", "Full bin", "5/5 00:45 locked"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        Start({.board = {{0, Engine, 7}, {1, Engine, 4}, {2, Engine, 4}},
               .tiles = 7,
               .prefs = R"({"SkipIts_Amount": 2, "velloc.player.rank": 4000})"});
        OpenTool("OpenSaveSlots");
        Tap("Slot0/Save");
        Tap("NameDialog/Save");
        Tap("SaveSlots/Close");
        Tap("DebugMenu/Close");
        // The bin's countdown writes its timer in every frame.
        Drag(autoplay::TileName(1), "Bin");
        Drag(autoplay::TileName(2), "Bin");
        // The slot was saved with the bin at 0/5. Now two items have gone in and the timer keeps
        // writing, so the load has to win over values that are newer than its own.
        Wait(5);

        const auto config = Configs::Load<debug::PermanentSaveConfig>("PermanentSaveConfig");
        std::map<std::string, nlohmann::json> loaded;
        if (c.tool == std::string("OpenSaveSlots")) {
            // The expected values are gathered before the load. A slot keeps each preference under
            // its own prefix plus the key.
            for (const auto& entry : config->saveData)
                loaded[entry.prefsKey] = nlohmann::json::parse(Prefs::ToJsonText()).at(slotKey + entry.prefsKey);
        } else {
            // A pre-made entry holds its value as text. A String stays as it is, while other types
            // are parsed, so "5" is compared as the number 5.
            for (const auto& holder : config->preMadeSaveHolders)
                if (holder->Name() == c.save)
                    for (const auto& entry : holder->preMadeSaveData)
                        loaded[entry.prefsKey] = entry.type == debug::PermanentSaveValueType::String
                                                     ? nlohmann::json(entry.value)
                                                     : nlohmann::json::parse(entry.value);
        }
        OpenTool(c.tool);
        Tap(std::string(c.save) + "/Load");
        ASSERT_TRUE(Application::IsQuitting());
        Kill();

        const auto onDisk = nlohmann::json::parse(data.Read("prefs.json"));
        // With nothing gathered, the loop below would pass without checking a thing.
        EXPECT_FALSE(loaded.empty());
        for (const auto& [key, value] : loaded) EXPECT_EQ(onDisk.at(key), value) << key;
        Start();
        EXPECT_EQ(binState(), c.bin);
    }
}

TEST_F(SaveSlots, TheDialogSaysWhatItRefusesAndStaysOpen) {
    Start({});
    OpenTool("OpenSaveSlots");
    const std::pair<const char*, const char*> imports[] = {
        {"A;BinCount;Int;1\nA;BinSize;Int;many", "Line 2: \"many\" is not a valid Int."},
        {";SkipIts_Amount;Int;42", "Line 1: the save has no name."},
    };
    for (const auto& [text, error] : imports) {
        Tap("Slot0/Import");
        Retype("NameDialog/Input", text);
        Tap("NameDialog/Save");
        EXPECT_EQ(TextOf("NameDialog/Error"), error);
        for (const char* key : {"BinCount", "SkipIts_Amount"})
            EXPECT_FALSE(Prefs::HasKey("PermanentSaveSlot0_" + std::string(key))) << key;
        Tap("NameDialog/Close");
        EXPECT_EQ(TextOf("Slot0/Name"), "EmptySlot");
    }

    Tap("Slot0/Save");
    EXPECT_FALSE(IsVisible("NameDialog/Error"));
    // 24 characters but 25 bytes, as "é" takes two in UTF-8. A limit that counted bytes would
    // refuse this name.
    const std::string longest = "é" + std::string(23, 'x');
    // An empty name gets the same message as one of 25 characters. The semicolon and the line
    // break are what separate fields and rows in an exported save, so a name may hold neither.
    const std::pair<std::string, const char*> cases[] = {
        {"", "cannot has more than 24 characters."},
        {longest + "x", "24 characters"},
        {"a;b", "\";\""},
        {"a\nb", "line break"},
    };
    // The dialog is not opened again between names, so each refusal has to leave it up and ready
    // for the next.
    for (const auto& [name, error] : cases) {
        Retype("NameDialog/Input", name);
        Tap("NameDialog/Save");
        EXPECT_THAT(TextOf("NameDialog/Error"), HasSubstr(error));
        EXPECT_EQ(TextOf("Slot0/Name"), "EmptySlot");
    }
    Retype("NameDialog/Input", longest);
    Tap("NameDialog/Save");
    Tap("Slot0/Rename");
    EXPECT_EQ(TextOf("NameDialog/Input"), longest);
    Retype("NameDialog/Input", "Short");
    Tap("NameDialog/Save");
    EXPECT_EQ(TextOf("Slot0/Name"), "Short");
}

TEST_F(SaveSlots, EveryPreMadeSaveLoadsAndTheGameStartsOnIt) {
    Start({});
    const struct {
        const char *save, *key;
        int value;
    } cases[] = {
        {"Veteran", "HasFirstRacePlayed", 40},
        {"Plenty of skip-its", "SkipIts_Amount", 99},
        {"Full bin", "BinCount", 5},
        {"Newcomer", "BinCount", 0},
    };
    for (const auto& c : cases) {
        OpenTool("OpenPreMadeSaves");
        Tap(std::string(c.save) + "/Load");
        EXPECT_TRUE(Application::IsQuitting());
        Start();
        // The fallback of -1 tells a stored 0 from a missing key, which matters for the Newcomer.
        // That save also comes after "Full bin" on the same preferences, so its 0 has to replace a
        // 5.
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.value) << c.save;
    }
}
