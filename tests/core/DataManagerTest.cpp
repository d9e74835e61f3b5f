/*
 * Runs the data manager against a save file in a temporary folder and compares three views of the
 * state: the records in memory, the JSON on disk and the messages that were logged. Start begins a
 * new run over the same folder, so calling it twice in a test, or writing save.json first, shows
 * what a later run makes of an existing file. The tests cover when a save happens, how records are
 * renewed while saving, and how damaged, out-of-bounds or unrepresentable values are treated on
 * loading.
 */
#include "core/DataManager.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/storage/StoredFiles.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using namespace core;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SavedState : public EngineTest {
protected:
    // Stops the engine while dir still exists, since members are destroyed after this body has
    // run.
    ~SavedState() override { Stop(); }

    DataManager& Start() {
        Restart({.dataDir = dir.Path()});
        return DataManager::Instance();
    }

    json OnDisk(const std::string& name = "save.json") const {
        // A save may still be on its way to the disk, so reading without this wait could see the
        // previous contents.
        engine::StoredFiles::Get().WaitForDisk();
        return json::parse(dir.Read(name));
    }
    json CoinsOnDisk() const { return OnDisk()["ObservableMoney"]["Coin"]; }

    TempDir dir;
};

TEST_F(SavedState, AFirstRunWritesAllNineRecordsInOneGo) {
    const json inMemory = json::parse(Start().ToJsonText());
    // The first run's save is made at the end of the frame, so there is nothing to read before
    // this step.
    Step();
    EXPECT_EQ(OnDisk(), inMemory);
    EXPECT_EQ(inMemory.size(), 9u);
    EXPECT_EQ(inMemory["ObservableCarData"]["purchasedStickersIndex"], json({0}));
    EXPECT_EQ(inMemory["Level"]["difficulty"], "None");
    EXPECT_EQ(inMemory["Level"]["Race"], 1);
    EXPECT_EQ(inMemory["ObservableUIData"], json::parse(R"({"boxLevel": 0, "clickMultipler": 1,
        "incomeMultipler": 1, "dontShowHardRacePanel": false, "isDiscountActive": false,
        "isTileDiscountActive": false, "isBoxDiscountActive": false, "unlockedRaceLevel": 0})"));
    EXPECT_EQ(inMemory["ObservableTilesData"], json::parse(R"({"activeTile": 6, "buyedTile": 0, "notOpenedTile": 0})"));
    EXPECT_EQ(inMemory["ObservableCarData"]["CarTopSpeed"], 30);
    // Compared as float, because 0.4f widened to the double that JSON holds is not equal to the
    // double 0.4.
    EXPECT_FLOAT_EQ(inMemory["EnvData"]["animSpeed"].get<float>(), 0.4f);
    EXPECT_FALSE(dir.Has("save.json.bak"));
}

TEST_F(SavedState, TheNextRunFindsWhatWasSaved) {
    DataManager& data = Start();
    data.level.LevelUp();
    data.settings.SwitchMusic();
    data.envData.animSpeed = 0.7f;
    // Needs far more than 32 bits, so narrowing it anywhere between saving and loading would show.
    CurrentMoney()->Coin = 1LL << 60;
    CurrentCar()->AddIndexToUnderlights(3);
    CurrentUIData()->UpgradeBoxLevel();
    CurrentItems()->CreateItem(std::make_shared<ItemData>(ItemData{4, true, ItemType::Tires, 7}));
    // Taken before quitting, so it is the live state of the first run that the second one has to
    // reproduce.
    const std::string before = data.ToJsonText();
    Application::Quit();

    EXPECT_EQ(Start().ToJsonText(), before);
    EXPECT_THAT(heard.TakeWarnings(), IsEmpty());
}

TEST_F(SavedState, OnlyTheSavePointsSave) {
    Start();
    // The first run's save, which takes the records as they are at the end of the frame.
    Step();
    Scenes::Define("Empty", [] {});
    CurrentMoney()->AddMoney(1, "idle", "idle");
    Wait(1);
    // The change notified its observers a whole second ago, yet the file still holds the first
    // run's amount: a notification does not save.
    EXPECT_EQ(CoinsOnDisk(), 0);

    // Losing the focus saves. Gaining it does not, so the 2 set in between reaches the disk with
    // the scene change further down.
    Application::SetFocus(false);
    EXPECT_EQ(CoinsOnDisk(), 1);
    CurrentMoney()->Coin = 2;
    Application::SetFocus(true);
    EXPECT_EQ(CoinsOnDisk(), 1);

    Scenes::Load(0);
    Step(2);
    EXPECT_EQ(CoinsOnDisk(), 2);
}

TEST_F(SavedState, ASaveRenewsTheObservedRecordsInOrderAndKeepsWhatObserversChange) {
    DataManager& data = Start();
    // The observers subscribe in exactly the reverse of the expected order, which shows that
    // Save's own sequence decides and not the order of subscription.
    std::string order;
    data.ObservableItemsData.Subscribe(heard, [&](ItemsData&) { order += "items "; });
    data.ObservableTilesData.Subscribe(heard, [&](TilesData&) { order += "tiles "; });
    data.ObservableUIData.Subscribe(heard, [&](UIData&) { order += "upgrades "; });
    data.ObservableCarData.Subscribe(heard, [&](CarData&) { order += "car "; });
    data.ObservableMoney.Subscribe(heard, [&](Money&) {
        order += "money ";
        // Money is renewed first, so this changes the UI record before its own turn comes. The
        // renewed UI record has to carry the 3 over.
        CurrentUIData()->boxLevel = 3;
    });

    const std::shared_ptr<Money> kept = CurrentMoney();
    data.Save();
    EXPECT_EQ(order, "money car upgrades tiles items ");
    EXPECT_EQ(CurrentUIData()->boxLevel, 3);
    EXPECT_NE(CurrentMoney(), kept);
    // Save has put a new object in place of kept. Changing the old one makes it the current record
    // again, so a pointer held across a save can bring back its older contents.
    kept->AddMoney(1, "idle", "idle");
    EXPECT_EQ(CurrentMoney(), kept);
}

TEST_F(SavedState, AnObserversErrorPreventsNeitherTheSaveNorTheQuit) {
    Start().ObservableMoney.Subscribe(heard, [](Money&) { throw Error("Broken observer"); });
    // Tiles are renewed after money, so finding this change on disk proves that the save went on
    // past the failing observer.
    CurrentTiles()->UpdateBuyedTile();
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(OnDisk()["ObservableTilesData"]["buyedTile"], 1);
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("Broken observer")));
}

TEST_F(SavedState, WhatIsMissingOrOfTheWrongTypeKeepsItsFirstRunValue) {
    // Three entries have the wrong type, and each costs one error that names it. One bad element
    // discards the whole colour list, so the result is {0} and not {1}. The race count beside it
    // is still read, and the unknown field passes without a message.
    const std::string text = R"({
        "Level": 7,
        "ObservableMoney": {"Coin": "lots"},
        "ObservableCarData": {"winedRaceCount": 4, "purchasedColorsIndex": [1, "x"], "fromALaterVersion": 1}
    })";
    dir.Write("save.json", text);
    Start().Save();

    EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("Level"), HasSubstr("Coin"), HasSubstr("ColorsIndex[1]")));
    // The text as it was found is kept beside the save, and the extra Save above does not add a
    // second copy.
    EXPECT_EQ(dir.Read("save.json.corrupt"), text);
    EXPECT_FALSE(dir.Has("save.json.corrupt.2"));
    EXPECT_EQ(CurrentLevel().Race, 1);
    EXPECT_EQ(CurrentCar()->winedRaceCount, 4);
    EXPECT_THAT(CurrentCar()->purchasedColorsIndex, ElementsAre(0));
    EXPECT_THAT(CurrentCar()->purchasedStickersIndex, ElementsAre(0));
}

TEST_F(SavedState, ValuesOutsideTheirBoundsAreBroughtIntoRange) {
    const std::string item = "/ObservableItemsData/itemsData/0/";
    const struct {
        std::string field;
        // Where saved and loaded are equal, as with 500 for incomeMultipler, the value is within
        // bounds and has to pass without a warning.
        json saved, loaded;
    } cases[] = {
        {item + "ItemLevel", 0, 1},
        {item + "ItemLevel", 26, 25},
        {item + "ItemType", "None", "Body"},
        {item + "ItemTileIndex", -1, 0},
        {"/ObservableUIData/boxLevel", 26, 25},
        {"/ObservableUIData/clickMultipler", 0, 1},
        {"/ObservableUIData/incomeMultipler", 500, 500},
        {"/ObservableTilesData/activeTile", 99, 24},
        {"/ObservableCarData/winedRaceCount", -3, 0},
        {"/ObservableMoney/Coin", -3, 0},
    };
    for (const auto& c : cases) {
        json save;
        // Gives every case a first item to point into. The line below then sets the field under
        // test, replacing this level if that is the field.
        save[json::json_pointer(item + "ItemLevel")] = 2;
        save[json::json_pointer(c.field)] = c.saved;
        dir.Write("save.json", save.dump());
        EXPECT_EQ(json::parse(Start().ToJsonText())[json::json_pointer(c.field)], c.loaded) << c.field;
        EXPECT_EQ(heard.TakeWarnings().empty(), c.saved == c.loaded) << c.field;
    }
}

TEST_F(SavedState, AValueThatItsFieldCannotHoldIsRefusedAndTheFieldKeepsItsValue) {
    const std::string item = "/ObservableItemsData/itemsData/0/";
    const struct {
        std::string field;
        json saved, loaded;
        const char* refusal;
    } cases[] = {
        {"/ObservableCarData/winedRaceCount", 4294967297, 0, "out of range"},
        {"/ObservableCarData/winedRaceCount", 4294967300, 0, "out of range"},
        {"/ObservableCarData/winedRaceCount", 2147483648, 0, "out of range"},
        {"/ObservableCarData/winedRaceCount", -3, 0, nullptr},
        {"/ObservableCarData/winedRaceCount", 12, 12, nullptr},
        {"/ObservableMoney/Coin", 9223372036854775808u, 0, "out of range"},
        {item + "ItemLevel", 1e12, 1, "out of range"},
        {item + "ItemType", "Wing", "Body", "ItemType has no \"Wing\""},
    };
    const json firstRun = json::parse(Start().ToJsonText());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field + " " + c.saved.dump());
        // Ends the previous run before the file is prepared, so that nothing of that run can be
        // written over it.
        Stop();
        json save = firstRun;
        save[json::json_pointer(item + "ItemLevel")] = 2;
        save[json::json_pointer(c.field)] = c.saved;
        const std::string text = save.dump();
        dir.Write("save.json", text);
        // Removes the copy an earlier case left behind, so the one read below can only come from
        // this case.
        std::filesystem::remove(dir.Path() / "save.json.corrupt");

        EXPECT_EQ(json::parse(Start().ToJsonText())[json::json_pointer(c.field)], c.loaded);
        if (c.refusal) {
            EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr(c.refusal)));
            EXPECT_EQ(dir.Read("save.json.corrupt"), text);
        } else {
            EXPECT_EQ(heard.TakeWarnings().empty(), c.saved == c.loaded);
        }
        // Empties the log after refused cases too, where the warnings were not looked at, so that
        // none are counted against the next case.
        heard.TakeWarnings();
    }
}

}  // namespace
