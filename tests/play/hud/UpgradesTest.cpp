/*
 * Exercises the upgrade panel: the box, click and income cards, their prices, their limits and the
 * mark on the button that opens it. Most tests start a saved game, open the panel and then compare
 * three things: the coins a tap costs, the level in the UI data and the texts on the card. Levels
 * and coins are chosen so that one condition at a time decides the outcome. Reports are read last,
 * because reading them empties the list.
 */
#include "content/Palette.h"
#include "engine/ui/Image.h"
#include "merge/economy/BoxUpgradeButtonA.h"
#include "play/hud/HudTest.h"
#include "services/skipits/SkipItsController.h"

using core::CurrentUIData;

namespace {

class Upgrades : public HudTest {
protected:
    void StartInPanel(const SavedGame& saved) {
        Start(saved);
        Open("UpgradeOpenButton");
    }
};

TEST_F(Upgrades, TheHintLeadsToTheFreeBoxUpgradeOnce) {
    // With the hints still to do, the box starts at level 0 and its first upgrade is free.
    Start({.areHintsDone = false});
    EXPECT_TRUE(IsVisible("UpgradeHint"));

    Open("UpgradeOpenButton");
    EXPECT_FALSE(IsVisible("Tile0"));
    EXPECT_TRUE(IsVisible("BoxUpgradeHint"));
    EXPECT_TRUE(Reads("BoxUpgrade/Buy", "FREE"));
    EXPECT_FALSE(IsVisible("BoxUpgrade/Advert"));

    EXPECT_EQ(CostOf("BoxUpgrade/Buy"), 0);
    EXPECT_TRUE(Reads("BoxUpgrade", "LEVEL 1"));
    EXPECT_FALSE(IsVisible("BoxUpgradeHint"));
    std::vector<std::string> steps;
    for (const auto& step : Reported("tutorialStep"))
        steps.push_back(step.at("stepName").get<std::string>() + " " + step.at("stepStatus").get<std::string>());
    // Name and status are joined into one string, so the comparison covers their order too: the
    // first step must be completed before the second starts.
    EXPECT_THAT(steps, testing::ElementsAre("OpenUpgradePanel started", "OpenUpgradePanel completed",
                                            "UpgradeBox started", "UpgradeBox completed"));

    Tap("UpgradePanel/Close");
    EXPECT_TRUE(IsVisible("Tile0"));
    EXPECT_EQ(PendingInterstitial(), Interstitial::UpgradeScreen);

    // The finished hint and the new level both have to survive a reload.
    Restart();
    EXPECT_FALSE(IsVisible("UpgradeHint"));
    EXPECT_EQ(CurrentUIData()->boxLevel, 1);
}

TEST_F(Upgrades, EachIsHadForCoinsAnAdvertOrASkipIt) {
    const struct {
        std::string card, item;
        int core::UIData::*level;
    } cases[] = {
        {"BoxUpgrade", "box_level", &core::UIData::boxLevel},
        {"ClickUpgrade", "click_level", &core::UIData::clickMultipler},
        {"IncomeUpgrade", "income_level", &core::UIData::incomeMultipler},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        // The box goes from 1 to 4 here, and its last upgrade, from 3, needs every part at level
        // 4. The 500 coins pay for exactly one upgrade.
        StartInPanel({.board = Car(4, 4, 4), .coins = 500, .boxLevel = 1});
        // The dereference binds tighter than the member access, so this reads the chosen field of
        // the current data anew at each call.
        const auto level = [&] { return *CurrentUIData().*c.level; };

        EXPECT_EQ(CostOf(c.card + "/Buy"), 500);
        EXPECT_TRUE(Reads(c.card + "/Buy", "1.5k"));
        EXPECT_EQ(CostOf(c.card + "/Buy"), 0) << "too few coins";
        EXPECT_EQ(level(), 2);

        Tap(c.card + "/Advert");
        // Half a second is less than the advert lasts, so closing its card must grant nothing.
        Wait(0.5);
        Open("AdvertCard/Close");
        EXPECT_EQ(level(), 2) << "the advert was cut short";
        WatchAdvert(c.card + "/Advert");
        EXPECT_EQ(level(), 3);

        services::SkipItsController::Add(1);
        Tap(c.card + "/SkipIt");
        EXPECT_EQ(level(), 4);
        // The only skip-it has been spent, so the button disappears from every card.
        EXPECT_FALSE(IsVisible("SkipIt"));

        const auto reports = Reported("itemUpgrades");
        // One report each for the coins, the full advert and the skip-it. The unpaid tap and the
        // interrupted advert leave none.
        ASSERT_EQ(reports.size(), 3u) << "only this upgrade rose";
        EXPECT_EQ(reports.back().at("item"), c.item);
        EXPECT_EQ(reports.back().at("level"), 4);
    }
}

TEST_F(Upgrades, TheBoxNeedsEveryPartAboveItsLevel) {
    // When several parts are too low, the message names one of them: the engine before the body,
    // and the body before the tires.
    const std::pair<Board, std::string> cases[] = {
        {Car(1, 1, 1), "ENGINE Level 2 Required"},
        {Car(1, 2, 1), "BODY Level 2 Required"},
        {Car(2, 2, 1), "TIRE Level 2 Required"},
    };
    for (const auto& [car, message] : cases) {
        // Coins and skip-its are plentiful, so the parts are the only obstacle.
        StartInPanel({.board = car, .coins = 9000, .boxLevel = 1, .prefs = kTwoSkipIts});
        EXPECT_FALSE(IsVisible("BoxUpgrade/SkipIt"));
        for (const char* button : {"BoxUpgrade/Buy", "BoxUpgrade/Advert"}) {
            EXPECT_EQ(CostOf(button), 0);
            EXPECT_TRUE(Reads("BoxError", message));
            // The message has to be gone before the next button is tried, or that check could pass
            // on the old text.
            Wait(1.6);
            EXPECT_FALSE(IsVisible("BoxError"));
        }
        EXPECT_THAT(heard.Take("advert"), testing::IsEmpty());
        EXPECT_EQ(CurrentUIData()->boxLevel, 1);
    }
}

TEST_F(Upgrades, NothingIsSoldAtTheTopLevel) {
    // The patch puts the click upgrade at its top level, where neither coins, an advert nor a
    // skip-it may raise it further.
    StartInPanel({.coins = 99999, .patch = R"({"ObservableUIData": {"clickMultipler": 5}})", .prefs = kTwoSkipIts});
    EXPECT_TRUE(Reads("ClickUpgrade", "LEVEL MAX"));
    EXPECT_TRUE(Reads("ClickUpgrade/Buy", "MAX"));
    EXPECT_FALSE(IsVisible("ClickUpgrade/SkipIt"));
    EXPECT_EQ(CostOf("ClickUpgrade/Buy"), 0);
    WatchAdvert("ClickUpgrade/Advert");
    EXPECT_EQ(CurrentUIData()->clickMultipler, 5);
}

TEST_F(Upgrades, TheBoxDiscountNeedsAWinAndLastsForOneUpgrade) {
    const struct {
        // A quarter off 4500 is 3375, and the charge is 3380, in line with a price shown to two
        // decimals of a thousand. Without a win the flag alone changes nothing.
        int wins, cost;
        bool isMarked;
    } cases[] = {{10, 3380, true}, {0, 4500, false}};
    for (const auto& c : cases) {
        Start({.board = Car(6, 6, 6), .coins = 50000, .wins = c.wins, .boxLevel = 3});
        Wait(1.5);
        CurrentUIData()->isBoxDiscountActive = true;
        Open("UpgradeOpenButton");
        EXPECT_EQ(IsVisible("BoxUpgrade/OldPrice") && Reads("BoxUpgrade/OldPrice", "4.5k"), c.isMarked);
        EXPECT_EQ(CostOf("BoxUpgrade/Buy"), c.cost) << "the price as it is shown";
        EXPECT_FALSE(IsVisible("BoxUpgrade/Discount"));
        // The next upgrade costs its full price in both cases, so the discount did not carry over.
        EXPECT_EQ(CostOf("BoxUpgrade/Buy"), 13500);
    }
}

TEST_F(Upgrades, TheMarkShowsWhileSomethingIsAffordable) {
    // Before the balance has changed at all.
    Start({.coins = 5000, .boxLevel = 1});
    EXPECT_TRUE(IsVisible("UpgradeOpenButton/Affordable"));
    Wait(10);
    EXPECT_TRUE(IsVisible("UpgradeOpenButton/Affordable"));

    // The first coin makes 499, still one short of the cheapest price of 500, and the second one
    // reaches it.
    Start({.coins = 498, .boxLevel = 1});
    for (const bool isAffordable : {false, true}) {
        core::CurrentMoney()->AddMoney(1, "test", "test");
        EXPECT_EQ(IsVisible("UpgradeOpenButton/Affordable"), isAffordable);
    }
    Open("UpgradeOpenButton");
    Tap("IncomeUpgrade/Buy");
    Tap("UpgradePanel/Close");
    // Buying the upgrade uses up the coins, and the mark has to go with them.
    EXPECT_FALSE(IsVisible("UpgradeOpenButton/Affordable"));
}

TEST_F(Upgrades, TheOtherBoxButtonTakesCoinsOnlyAtOddLevelsAndTheFirst) {
    StartInPanel({});
    auto& usual = The<merge::BoxUpgradeButton>();
    // Both components drive the same labels and buttons, so the usual one is switched off before
    // the variant borrows them.
    usual.SetEnabled(false);
    const auto variant = usual.Object().Add<merge::BoxUpgradeButtonA>();
    variant->priceList = usual.priceList;
    variant->upgradePriceTxt = usual.upgradePriceTxt;
    variant->upgradeLevelTxt = usual.upgradeLevelTxt;
    variant->buyButton = usual.buyButton;
    variant->rvButton = usual.rvButton;
    variant->skipItButton = usual.skipItButton;
    // The variant has more fields than the usual button has objects, so one object fills two of
    // them here and in the next line.
    variant->discountImage = variant->discountObject = usual.discountObject;
    variant->_boxSprite = variant->buttonImage = usual._boxSprite;
    variant->_boxSprites = usual._boxSprites;

    // The loop passes through levels 1 to 4, and coins are taken at 1 and 3. The advert is there
    // at every level.
    for (const bool takesCoins : {true, false, true, false}) {
        CurrentUIData()->UpgradeBoxLevel();
        EXPECT_EQ(IsVisible("BoxUpgrade/Buy"), takesCoins) << "level " << CurrentUIData()->boxLevel;
        EXPECT_TRUE(IsVisible("BoxUpgrade/Advert"));
    }
}

TEST_F(Upgrades, APriceIsGreyUntilThePlayerCanPayIt) {
    const auto isGrey = [] {
        return Find("ClickUpgrade/Buy")->Get<engine::ui::Image>()->GetColor() == content::palette::Steel;
    };
    // Starts 20 coins short and lets the board earn the rest, with a limit of 60 so that a board
    // that earns nothing fails the test instead of hanging it.
    Start({.board = Car(1, 1, 1), .coins = 480, .boxLevel = 1});
    Open("UpgradeOpenButton");
    EXPECT_TRUE(isGrey());
    ASSERT_TRUE(RunUntil([] { return Coins() >= 500; }, 60));
    // One more step lets the button take up the new balance before its colour is read.
    Step();
    EXPECT_FALSE(isGrey());
}

}  // namespace
