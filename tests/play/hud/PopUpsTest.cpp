/*
 * Opens the pop-ups of the main screen, by play or by calling them directly, and checks their
 * texts, what they block and what follows a choice. Waits of a second or more let an opening
 * settle, while the short or absent ones catch an animation midway on purpose. Analytics must be
 * read in the right order, since one call of Reported also discards the events of every other
 * name.
 */
#include "merge/board/MergeGame.h"
#include "merge/popups/BasicPopUp.h"
#include "merge/popups/BinPopup.h"
#include "merge/popups/CarLevelUpPopUp.h"
#include "merge/popups/RateUsPopUp.h"
#include "merge/popups/ToughOpponentPopUp.h"
#include "merge/popups/UnlockNewItem.h"
#include "play/hud/HudTest.h"

using merge::MergeGame;

namespace {

using PopUps = HudTest;

TEST_F(PopUps, ALevelUpTellsWhatChangedAndBlocksTheBoardUntilItIsClaimed) {
    // Two tires of level 4 merge into one of level 5, which takes the car from level 9 to 10. The
    // two bodies are kept for a second level-up further down.
    Start({.board = {{0, Tires, 4}, {1, Tires, 4}, {2, Body, 4}, {3, Body, 4}}, .wins = 2});
    Drag("Tile0", "Tile1");
    Wait(1.2);
    for (const char* text : {"Lv. 9", "Lv. 10", "TIRES LEVEL  5", "TOP RIVAL LEVEL REACHED"})
        EXPECT_TRUE(Reads("CarLevelUp_PopUp", text)) << text;
    EXPECT_FALSE(CanTap("UpgradeOpenButton"));

    Open("CarLevelUp_PopUp/InfoButton");
    EXPECT_EQ(Reported("carAttributesInfoButton").at(0).at("source"), "new_part_popup");
    Open("HandlingInfo");

    Tap("CarLevelUp_PopUp/Claim");
    EXPECT_TRUE(IsVisible("FlyingPart/Picture"));
    EXPECT_TRUE(Reads("CarAttributes", "Lv. 10"));
    EXPECT_EQ(PendingInterstitial(), Interstitial::LevelUpPopup);

    // Lets the claimed pop-up and its flying part get out of the way before the next drag.
    Wait(1);
    Drag("Tile2", "Tile3");
    Wait(1.2);
    EXPECT_TRUE(Reads("CarLevelUp_PopUp", "BODY LEVEL  5"));
    EXPECT_FALSE(IsVisible("CarLevelUp_PopUp/Race"));
}

TEST_F(PopUps, ClaimingALevelUpLeavesTheOpeningOfAnotherPopUpWhole) {
    Start({.board = {{0, Tires, 4}, {1, Tires, 4}}, .wins = 2});
    Drag("Tile0", "Tile1");
    Wait(1.2);
    auto& warning = The<merge::ToughOpponentPopUp>();
    warning.Get().SetActive(true);
    // Far shorter than the opening, so the warning is still growing when the other pop-up is
    // claimed.
    Wait(0.3);
    The<merge::CarLevelUpPopUp>().ClaimBtn();
    Wait(1);

    std::vector<float> scales;
    for (const auto& piece : warning.popUpAnimatedTransforms) scales.push_back(piece->LocalScale().x);
    // Each piece must arrive at its own final scale. If the claim stopped animations that are not
    // its own, some would be stuck partway.
    EXPECT_THAT(scales, testing::ElementsAre(1, merge::ToughOpponentPopUp::kPictureScale, 1, 1, 1));
}

TEST_F(PopUps, AnAttributeRowExplainsItselfAlsoRightAfterAClose) {
    Start({});
    Open("MaxSpeedStats");
    // Closes the row with no wait, so the next opening starts while the close is still running.
    Tap("MaxSpeedInfo");
    Open("MaxSpeedStats");
    EXPECT_TRUE(CanTap("MaxSpeedInfo"));
    const auto reports = Reported("carAttributesInfoButton");
    // Three taps give two reports, as the closing one is not counted. The assertion also guards
    // the index below.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].at("source"), "attributes_ui");
}

TEST_F(PopUps, UnlocksAreClaimedOneAfterTheOtherAndNeverShowOnAFullBoard) {
    // With 23 tiles both unlocks show and are claimed in turn. With 24 nothing is claimed, and the
    // board must be free all the same.
    for (const int tiles : {23, 24}) {
        Start({.tiles = tiles});
        The<MergeGame>().TileUnlock_PopUp->OpenUp();
        The<MergeGame>().GarageUnlock_PopUp->OpenUp();
        Wait(1.5);
        if (tiles == 23) {
            Tap("TileUnlock_PopUp/Claim");
            Tap("GarageUnlock_PopUp/Claim");
        }
        EXPECT_TRUE(CanTap("Tile0")) << tiles;
    }
}

TEST_F(PopUps, RatingFillsTheStarsAndOpensTheStorePage) {
    Start({});
    auto& rateUs = The<merge::RateUsPopUp>();
    rateUs.OpenUp();
    Wait(1.2);
    Tap("Star5");
    // A lower star after a higher one has to empty stars 3 to 5 again.
    Open("Star2");
    std::vector<float> fills;
    for (const auto& star : rateUs.stars) fills.push_back(star->Child(0).LocalScale().x);
    EXPECT_THAT(fills, testing::ElementsAre(1, 1, 0, 0, 0));

    Tap("RateUs_PopUp/NoThanks");
    EXPECT_THAT(heard.Take("url"), testing::IsEmpty());

    rateUs.OpenUp();
    Wait(1.2);
    Tap("RateUs_PopUp/Rate");
    EXPECT_THAT(heard.TakeNames("url"), testing::ElementsAre(rateUs.storeURL));
    // One closing by refusal and one by rating, both still unread at this point.
    EXPECT_EQ(Reported("rateUsClosed").size(), 2u);
    EXPECT_FALSE(IsVisible("RateUs_PopUp"));
}

TEST_F(PopUps, TheOlderPartPopUpSendsThePartFlyingWithNoInterstitial) {
    Start({});
    The<merge::UnlockNewItem>().UnlockItem(engine::Sprite::Load("parts/engine_2"), 2, Engine);
    Wait(1.5);
    EXPECT_TRUE(Reads("UnlockNewItem_PopUp", "ENGINE LEVEL  2"));
    Tap("UnlockNewItem_PopUp/Claim");
    EXPECT_TRUE(IsVisible("FlyingPart/Picture"));
    EXPECT_EQ(PendingInterstitial(), Interstitial::NoInterstitialCall);
}

TEST_F(PopUps, TheBinOfferCallsBackOnceForEachChoice) {
    Start({.coins = 150});
    auto& offer = The<merge::BinPopup>();
    std::string calls;
    offer.Rv = [&] { calls += "advert "; };
    offer.Buy = [&] { calls += "buy "; };
    offer.ThrowBack = [&] { calls += "back "; };

    // The first Buy takes 100 of the 150 coins, so the second cannot be paid and "buy" appears
    // just once. A callback that fired twice would add a word to the string.
    for (const std::string button : {"Advert", "Buy", "Close", "Buy"}) {
        offer.Object().SetActive(true);
        Wait(1.5);
        Tap("Bin_PopUp/" + button);
    }
    EXPECT_EQ(calls, "advert back buy back back ");
    EXPECT_EQ(Coins(), 50) << "the second one was too dear";
}

}  // namespace
