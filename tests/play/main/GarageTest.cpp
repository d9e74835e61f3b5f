/*
 * Visits the garage as a player would: previews, purchases, saved looks, prices, and how the
 * controls, the camera and the car behave on the way in and out. Enter and Leave wrap each visit
 * and wait for a control of the screen they lead to. Saved reads the look from the player's data
 * and Worn reads it from the objects on the car, and comparing the two tells a preview from a
 * purchase. The later tests watch what has to stand still or come back around a visit: button
 * places, the overtakes and the car's turn.
 */
#include "content/models/cars/CarPaints.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "merge/garage/CarControl.h"
#include "merge/garage/GarageManager.h"
#include "merge/road/CarRank.h"
#include "merge/road/EnemyEventManagerB.h"
#include "play/PlayTest.h"
#include "services/adverts/InterstitialsAndBannerController.h"
#include "services/remote/ABTestManager.h"
#include "support/EngineTest.h"

namespace merge {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The paint, the sticker and the underglow, by garage index.
using Look = std::array<int, 3>;

class GarageVisit : public PlayTest {
protected:
    void Enter() {
        Tap("GarageButton");
        WaitFor("GarageCanvas");
        Step();
    }

    void Leave() {
        Tap("GarageCanvas/Close");
        WaitFor("BoxButton");
    }

    static CarControl& Car() { return *CarControl::instance; }

    static Look Saved() {
        const auto car = core::CurrentCar();
        return {car->selectedColorIndex, car->selectedStickerIndex, car->selectedUnderlightIndex};
    }

    // Works out the look from the objects themselves. The paint is found by comparing the body's
    // shared material with the known paints, and the sticker and the glow by which object is
    // active.
    static Look Worn() {
        const auto indexOf = [](const auto& list, auto isChosen) {
            // When nothing matches, find_if gives the end, and size % size turns that into 0. With
            // eight entries and none active, 8 % 8 = 0, so a car without a sticker reads as the
            // plain look.
            return static_cast<int>((std::ranges::find_if(list, isChosen) - list.begin()) % std::ssize(list));
        };
        const auto isShown = [](const Ref<SceneObject>& object) { return object->IsActiveSelf(); };
        const MaterialPtr paint = Car().bodyList[Car().bodyLevel]->GetInChildren<MeshRenderer>()->SharedMaterial();
        return {indexOf(content::GaragePaints(), [&](const MaterialPtr& known) { return known == paint; }),
                indexOf(Car().stickers, isShown), indexOf(Car().underlights, isShown)};
    }
};

TEST_F(GarageVisit, IsLockedUntilThreeWins) {
    for (const int wins : {2, 3}) {
        Start({.wins = wins});
        EXPECT_EQ(IsVisible("GarageLock"), wins < 3);
        Tap("GarageButton");
        // The result of the wait is itself the check: with two wins the garage must stay shut for
        // the full 3 seconds.
        EXPECT_EQ(RunUntil([] { return IsVisible("GarageCanvas"); }, 3), wins >= 3);
    }
}

TEST_F(GarageVisit, APreviewOwnsNothingAndEndsOnLeaving) {
    // One coin short of the 650 that garage_yellow costs, so the tap on Buy must fail and leave
    // just the preview.
    Start({.coins = 649, .wins = 3});
    Enter();
    Tap("garage_yellow");
    Tap("garage_yellow/Buy");
    EXPECT_EQ(Worn(), (Look{2, 0, 0}));
    EXPECT_EQ(Saved(), (Look{0, 0, 0}));
    EXPECT_EQ(Coins(), 649);
    EXPECT_TRUE(IsVisible("Preview"));
    EXPECT_THAT(TextsOf("Onyx"), ElementsAre("Onyx", "8 Winned Race Required"));

    Leave();
    EXPECT_EQ(Worn(), (Look{0, 0, 0}));
    EXPECT_EQ(services::InterstitialsAndBannerController::PendingLocation(),
              services::EInterstitialLocation::GarageScreen);
    Wait(0.4);
    Enter();
    EXPECT_FALSE(IsVisible("Preview"));
    // The row still holds eight looks, so a second visit doesn't add another set to those of the
    // first.
    EXPECT_EQ(Find("GarageCanvas/Colors")->ChildCount(), 8);
}

TEST_F(GarageVisit, LooksAreHadForCoinsAnAdvertOrASkipItAndSurviveARestart) {
    Start({.coins = 1000, .wins = 3, .prefs = R"({"SkipIts_Amount": 1})"});
    Enter();
    // The one skip-it pays for this look, so it is had at once and no advert comes up. The Pink
    // look below finds none left and does show the advert.
    Tap("Mint/Advert");
    EXPECT_FALSE(IsVisible("AdvertCard"));
    EXPECT_TRUE(IsVisible("Mint/Tick"));

    Tap("StickerTab");
    Tap("garage_sticker2/Buy");
    // The sticker costs 250 of the 1000 coins; the look had by the skip-it took none.
    EXPECT_EQ(Coins(), 750);
    EXPECT_THAT(heard.TakeReports(), Contains(AllOf(HasSubstr("\"garage\""), HasSubstr("\"Sticker Flames\""))));
    EXPECT_FALSE(IsVisible("garage_sticker2/Buy"));
    EXPECT_FALSE(IsVisible("Plain/Tick"));

    Tap("UnderlightTab");
    Tap("Pink/Advert");
    WaitFor("AdvertCard");
    Tap("AdvertCard/Close");
    Wait(0.2);
    // Closing the advert at once gives nothing: the glow is still 0, beside paint 4 and sticker 2
    // from before. The second try runs long enough to earn it.
    EXPECT_EQ(Saved(), (Look{4, 2, 0}));
    Tap("Pink/Advert");
    Wait(2.3);
    EXPECT_EQ(Saved(), (Look{4, 2, 3}));

    Leave();
    // The three are the paint by skip-it, the sticker by coins and the glow by advert.
    EXPECT_THAT(heard.TakeReports(), Contains(AllOf(HasSubstr("garageClosed"), HasSubstr("\"itemsPurchased\":3"))));
    Restart();
    EXPECT_EQ(Worn(), (Look{4, 2, 3}));

    Enter();
    Tap("Stock");
    EXPECT_EQ(Saved(), (Look{0, 2, 3}));
    // Going back to the stock paint doesn't give up Mint, which stays owned and offers no advert
    // again.
    EXPECT_FALSE(IsVisible("Mint/Advert"));
}

TEST_F(GarageVisit, SavedLooksThatTheGameLacksBecomeThePlainOnes) {
    // The eight paints end at index 7, so 8 is just past the last and falls back to 0, as does 99
    // for the glow. Sticker 7 exists and must be kept, which shows that each index is judged by
    // itself.
    Start({.patch = R"({"ObservableCarData":
        {"selectedColorIndex": 8, "selectedStickerIndex": 7, "selectedUnderlightIndex": 99}})"});
    EXPECT_EQ(Saved(), (Look{0, 7, 0}));
    EXPECT_EQ(Worn(), (Look{0, 7, 0}));
}

TEST_F(GarageVisit, RemotePricesReplaceThoseOfTheAssetsWhereThereAreAny) {
    Start({.wins = 3});
    // Changed after Start but before Enter, because the prices are looked up on the way into the
    // garage.
    auto& prices = services::ABTestManager::Instance().GarageItems;
    prices.at("garage_azur_blue") = 42;
    prices.erase("garage_yellow");
    heard.TakeWarnings();
    Enter();
    EXPECT_THAT(TextsOf("garage_azur_blue/Buy"), ElementsAre("42"));
    // With no remote price, the look keeps the 650 of its asset, and a warning names it.
    EXPECT_THAT(TextsOf("garage_yellow/Buy"), ElementsAre("650"));
    EXPECT_THAT(heard.TakeWarnings(), ElementsAre(HasSubstr("garage_yellow")));
}

TEST_F(GarageVisit, TheControlsComeBackExactlyAfterHastyVisits) {
    const char* const controls[] = {"GarageButton", "MainRaceButton", "Bin", "BoxButton", "UpgradeOpenButton", "Tile0"};
    Start({.wins = 3});
    std::vector<Vec2> homes;
    // The resting places are noted before the first visit, since later ones start while the
    // controls are still moving.
    for (const char* name : controls) homes.push_back(CenterOf(name));

    for (int visit = 0; visit < 5; ++visit) {
        // The others are still sliding in when the garage's button first can be reached.
        ASSERT_TRUE(RunUntil([] { return CanTap("GarageButton"); }, 1));
        Enter();
        for (const char* name : controls) EXPECT_FALSE(CanTap(name)) << name;
        EXPECT_FALSE(IsVisible("Speedometer"));
        Leave();
    }
    Wait(0.4);
    EXPECT_TRUE(IsVisible("Speedometer"));
    for (int i = 0; i < Count(controls); ++i) {
        // Slides cut short five times over must not add up: each control has to end within 0.01 of
        // where it first stood.
        EXPECT_LT(glm::distance(CenterOf(controls[i]), homes[i]), 0.01f) << controls[i];
        EXPECT_TRUE(CanTap(controls[i])) << controls[i];
    }
}

TEST_F(GarageVisit, ClosesRoundTheCarInEitherLaneAndHoldsTheOvertakes) {
    Start({.wins = 3});
    EnemyEventManagerB& overtakes = EnemyEventManagerB::Instance();
    std::vector<Vec3> carOnScreen;
    // The first overtake takes the car to lane -3 and the second back to 0, so the two passes
    // cover both lanes.
    for (const float lane : {-3.0f, 0.0f}) {
        // Go in just as an overtake has begun, before the car has changed lane.
        const int lastLane = overtakes.spawnLane;
        ASSERT_TRUE(RunUntil([&] { return overtakes.spawnLane != lastLane; }, 8));
        Enter();
        EXPECT_LT(overtakes.enemyCarTransform->LocalScale().x, 0.01f);
        Wait(1.5);
        EXPECT_THAT(Car().garageRotator->Position(), IsNear({lane, 0, 0}));
        EXPECT_THAT(Scenes::Find<Garage>()->Object().Position(), IsNear({lane, 0, 0}));
        // The same spot on the car is projected in both passes. The two results are compared at
        // the end and must agree within half a unit on screen, so the view has to follow the lane.
        carOnScreen.push_back(Camera::Main()->WorldToScreenPoint({lane, 0, 0}));

        const int rank = CarRank::Instance().GetRank();
        const float timeLeft = overtakes.currentTime;
        // Longer than the 8 seconds in which an overtake had to begin above, so an overtake that
        // wasn't held would change the rank or the time left.
        Wait(10);
        EXPECT_EQ(CarRank::Instance().GetRank(), rank);
        EXPECT_EQ(overtakes.currentTime, timeLeft);
        Leave();
    }
    EXPECT_THAT(carOnScreen[0], IsNear(carOnScreen[1], 0.5f));
}

TEST_F(GarageVisit, TheCarTurnsToALookAndSpinsOnAfterAPause) {
    Start({.wins = 3});
    Enter();
    Wait(0.5);
    const auto yaw = [] { return EulerAngles(Car().garageRotator->Rotation()).y; };
    EXPECT_NEAR(yaw(), 40, 0.01f);

    Tap("garage_yellow");
    Wait(1.9);
    EXPECT_NEAR(yaw(), 95, 0.01f);
    Wait(1.1);
    // After the turn to 95 degrees the car rests for a while and then spins on. A spin without the
    // pause would be well past 110 by now.
    EXPECT_NEAR(yaw(), 110, 1);
    Leave();
    // DeltaAngle counts across the full circle, so a yaw of 359.995 passes as close to 0.
    EXPECT_NEAR(DeltaAngle(yaw(), 0), 0, 0.01f);
}

}  // namespace
}  // namespace merge
