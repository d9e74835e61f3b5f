/*
 * Buys locked tiles through their pop-up with coins, a skip-it or an advert, and checks the cost,
 * the tile and the report. Tiles are numbered from zero and bought in order, so the first locked
 * one is Tile6 unless a test sets another number of tiles.
 */
#include "play/hud/HudTest.h"
#include "services/skipits/SkipItsController.h"

using core::CurrentTiles;

namespace {

using TilePurchase = HudTest;

TEST_F(TilePurchase, CoinsBuyTheNextTileAtItsListPrice) {
    // Past the first race, whose lock would turn the discount on.
    Start({.coins = 200, .wins = 1, .lockedTiles = 2});
    Open("Tile6");
    EXPECT_FALSE(IsVisible("NewTile_PopUp/OldPrice"));
    EXPECT_EQ(CostOf("NewTile_PopUp/Buy"), 200);
    EXPECT_FALSE(IsVisible("NewTile_PopUp"));
    EXPECT_TRUE(CurrentTiles()->IsTileUnlocked(6));
    EXPECT_EQ(PendingInterstitial(), Interstitial::NewTilePopup);
    const auto report = Reported("tileUnlock").at(0);
    EXPECT_EQ(report.at("source"), "cash");
    // Counts the tiles bought, so it is 1 here although the tile's index is 6.
    EXPECT_EQ(report.at("tile_number"), 1);

    Open("Tile7");
    EXPECT_TRUE(Reads("NewTile_PopUp/Buy", "2k"));
    EXPECT_EQ(CostOf("NewTile_PopUp/Buy"), 0) << "too few coins";
    Tap("NewTile_PopUp/Close");
    EXPECT_FALSE(CurrentTiles()->IsTileUnlocked(7));
    EXPECT_TRUE(CanTap("Tile7"));
}

TEST_F(TilePurchase, ADiscountLastsForOneTile) {
    Start({.coins = 50000, .wins = 5, .tiles = 9, .lockedTiles = 2});
    // Set before the pop-up opens, so that its price takes the discount into account.
    core::CurrentUIData()->isTileDiscountActive = true;
    Open("Tile9");
    EXPECT_TRUE(Reads("NewTile_PopUp/OldPrice", "10k"));
    // A quarter off 10000. The next tile costs the full 10000, which shows that the purchase used
    // the discount up.
    EXPECT_EQ(CostOf("NewTile_PopUp/Buy"), 7500);

    Open("Tile10");
    EXPECT_FALSE(IsVisible("NewTile_PopUp/OldPrice"));
    EXPECT_EQ(CostOf("NewTile_PopUp/Buy"), 10000);
}

TEST_F(TilePurchase, ASkipItStandsInForTheAdvertUnlessItIsKept) {
    Start({.wins = 2, .lockedTiles = 2, .prefs = kTwoSkipIts});
    Open("Tile6");
    EXPECT_FALSE(IsVisible("NewTile_PopUp/Advert"));
    Tap("NewTile_PopUp/SkipIt");
    EXPECT_TRUE(Reads("SkipItCounter", "1"));

    // A tap on the counter holds the remaining skip-it back, so Tile7 offers the advert and the
    // amount stays at 1.
    Tap("SkipItCounter");
    Open("Tile7");
    WatchAdvert("NewTile_PopUp/Advert");
    EXPECT_THAT(heard.TakeNames("advert"), testing::ElementsAre("RV_NewTile"));
    EXPECT_EQ(*services::SkipItsController::Amount, 1);
    EXPECT_EQ(CurrentTiles()->buyedTile, 2);

    const auto reports = Reported("tileUnlock");
    ASSERT_EQ(reports.size(), 2u);
    // A skip-it is reported just like the advert it replaces.
    for (const auto& report : reports) EXPECT_EQ(report.at("source"), "rv");
}

TEST_F(TilePurchase, NothingIsGrantedWithoutAnAdvert) {
    for (const auto ads : {sdk::AdsMode::None, sdk::AdsMode::Refuse}) {
        // The mode is chosen before the start, so that the game comes up with it.
        options.publisher.ads = ads;
        Start({.wins = 1, .lockedTiles = 1});
        Open("Tile6");
        WatchAdvert("NewTile_PopUp/Advert");
        EXPECT_EQ(CurrentTiles()->buyedTile, 0);
        // A failed advert leaves the pop-up open, and the player must still be able to close it.
        EXPECT_TRUE(CanTap("NewTile_PopUp/Close"));
    }
}

}  // namespace
