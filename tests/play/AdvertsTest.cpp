/*
 * Drives the real advert, interstitial, skip-it and banner code by touch. A test picks an adverts
 * mode, boots the game and moves to an empty scene, then asks for adverts, lets game time run and
 * checks what was shown, heard and answered. The answers to `Ask` gather in `results`, so an empty
 * list means that no answer came and two entries would mean that it came twice. Waits go on while
 * an advert holds the time scale at 0.
 */
#include "content/widgets/SkipIts.h"
#include "engine/audio/AudioListener.h"
#include "engine/config/Configs.h"
#include "engine/tween/Tween.h"
#include "play/PlayTest.h"
#include "services/adverts/AdsManager.h"
#include "services/adverts/InterstitialOnEnableBlocker.h"
#include "services/skipits/SkipItsController.h"

namespace services {
namespace {

using namespace testing;
using Interstitials = InterstitialsAndBannerController;
using sdk::AdsMode;
using enum EInterstitialLocation;
using enum EInterstitialShowStatus;
namespace widgets = content::widgets;

/// The boot scene's managers, over an empty scene.
class Adverts : public PlayTest {
protected:
    // The mode goes into the options before `Start`, which launches the game with them. The empty
    // scene then replaces the game's own, so what the checks find comes from the managers and from
    // the test.
    void StartWith(AdsMode ads) {
        options.publisher.ads = ads;
        Start(SavedGame{});
        Scenes::Define("Empty", [] {});
        Scenes::Load("Empty");
        WaitForScene("Empty");
    }

    void Ask() {
        AdsManager::Ins()->TryShowRV("RV_Bin", [this](bool isRewarded) { results.push_back(isRewarded); });
    }

    // An advert may stop the game in three ways, and a forgotten one is enough to leave it stuck,
    // so the time scale, the sound and the engine must all be back.
    static bool IsRunning() {
        return Time::Scale() == 1 && !AudioListener::IsPaused() && !Engine::Current().IsSuspended();
    }

    std::vector<bool> results;
};

TEST_F(Adverts, OneWatchedToTheEndRewards) {
    StartWith(AdsMode::Placeholder);
    Ask();
    // The placeholder lasts between 1.9 and 2.1 seconds. A tap on it at 1.9 gives no answer and
    // leaves the game paused, and 0.2 seconds later it has paid and gone.
    Wait(1.9);
    Tap("AdvertCard");
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(AudioListener::IsPaused());

    Wait(0.2);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(IsVisible("AdvertCard"));
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(heard.TakeNames("advert"), ElementsAre("RV_Bin"));
}

TEST_F(Adverts, OneClosedEarlyDoesNot) {
    StartWith(AdsMode::Placeholder);
    Ask();
    Wait(0.5);
    Tap("AdvertCard/Close");
    // Runs well past the advert's full length, to show that the closed one doesn't pay later on
    // top of its `false`.
    Wait(3);
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(IsRunning());
}

TEST_F(Adverts, ARefusalIsAnsweredAtOnce) {
    StartWith(AdsMode::Refuse);
    Ask();
    // No frame is run after `Ask`, so the answer has to come from within the call itself.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_TRUE(IsRunning());
}

TEST_F(Adverts, ASecondRequestReplacesTheFirstAndItsErrorDoesNotLeaveTheGamePaused) {
    StartWith(AdsMode::Placeholder);
    Ask();
    // Takes the place of the first offer, whose callback then gets no answer at all. This one
    // throws, and the game must log that and still resume.
    AdsManager::Ins()->TryShowRV("RV_Cup", [](bool) { throw Error("broken offer"); });
    Wait(2.1);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(heard.TakeErrors(), ElementsAre(HasSubstr("broken offer")));
    EXPECT_TRUE(IsRunning());
}

TEST_F(Adverts, NoneReadyShowsOnlyAToastWhoseGuardOutlivesKilledTweens) {
    StartWith(AdsMode::None);
    Ask();
    Wait(0.3);
    EXPECT_THAT(TextsOf("Toast"), ElementsAre("Ads Are Not Ready !"));

    // Without its tweens the toast can't end by itself. The second request comes about 0.3 seconds
    // after the first and is still held back; the third, at about 0.8 seconds, shows a toast
    // again.
    tween::KillAll();
    Step();
    Ask();
    Wait(0.3);
    EXPECT_FALSE(IsVisible("Toast"));

    Wait(0.2);
    Ask();
    Wait(0.3);
    EXPECT_TRUE(IsVisible("Toast"));
    EXPECT_THAT(results, IsEmpty());
    EXPECT_TRUE(IsRunning());
}

TEST_F(Adverts, AnInterstitialWaitsForEveryBlockageAndTheCoolDownAndShowsOnce) {
    StartWith(AdsMode::Placeholder);
    int closed = 0;
    Interstitials::OnInterstitialShown.Add([&] { ++closed; });
    Interstitials::Config->neededTimeAfterBlockageRemoveOnActions = 2;
    Interstitials::AddBlockage(InitialBlock);
    // Made inactive, so that the blocker has its type by the time it is enabled.
    SceneObject& blocker = SceneObject::CreateInactive("Blocker");
    blocker.Add<InterstitialOnEnableBlocker>()->blockageType = Tutorial;
    blocker.SetActive(true);

    // Two locations ask in turn, and the advert that is heard at the end carries the later one,
    // `RaceWin`.
    Interstitials::TriggerInterstitial(GarageScreen);
    Interstitials::RemoveBlockage(InitialBlock, RaceWin);
    // Three seconds exceed the cool-down of 2, but the tutorial's blockage still holds. The count
    // starts when the last blockage goes, so 1.9 seconds after that there is no advert yet.
    Wait(3);
    blocker.SetActive(false);
    Wait(1.9);
    EXPECT_FALSE(IsVisible("AdvertCard"));

    Wait(5);
    Tap("AdvertCard");
    // Long enough for a second advert to turn up if the request had not been used up by the first.
    Wait(125);
    EXPECT_THAT(heard.TakeNames("advert"), ElementsAre("RaceWin"));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(IsRunning());
}

TEST_F(Adverts, ARefusedInterstitialIsDropped) {
    StartWith(AdsMode::Refuse);
    Interstitials::OnInterstitialShown.Add([] { FAIL(); });
    Interstitials::RemoveBlockage(InitialBlock, RaceLose);
    Wait(2);
    // The refused request isn't kept for another try, and its listener isn't told that anything
    // was shown.
    EXPECT_EQ(Interstitials::PendingLocation(), NoInterstitialCall);
}

TEST_F(Adverts, ASkipItTakesTheAdvertButtonsPlaceWhileOneCanBeSpent) {
    StartWith(AdsMode::Placeholder);
    SceneObject& screen = widgets::Screen("Offer");
    widgets::SkipItOffer(screen, {}, "RV_Cup", widgets::AdvertButton(screen, "Advert", {}).root);
    widgets::SkipItCounter(screen, {.y = 300});
    widgets::SkipItAddButton(screen, {.y = -300});
    std::vector<std::string> used;
    SkipItsController::OnUsed.Add([&](const std::string& location) { used.push_back(location); });
    EXPECT_TRUE(CanTap("Advert"));

    Tap("AddSkipIt");
    EXPECT_FALSE(IsVisible("Advert"));
    EXPECT_THAT(TextsOf("SkipItCounter"), ElementsAre("1"));

    // The first tap on the counter locks the skip-it, which brings the advert button back with the
    // ticket unspent. The second tap unlocks it, so that `SkipIt` can be spent.
    Tap("SkipItCounter");
    EXPECT_TRUE(IsVisible("SkipItCounter/Locked"));
    EXPECT_TRUE(CanTap("Advert"));

    Tap("SkipItCounter");
    Tap("SkipIt");
    Wait(0.2);
    EXPECT_THAT(used, ElementsAre("RV_Cup"));
    EXPECT_TRUE(IsVisible("SkipItSpent/Ticket"));
    EXPECT_TRUE(CanTap("Advert"));
    Wait(1);
    EXPECT_FALSE(IsVisible("SkipItSpent/Ticket"));
}

TEST_F(Adverts, TheMissingSkipItsWindowOpensOnlyWhenConfigured) {
    StartWith(AdsMode::Placeholder);
    SkipItsController::Use("RV_Bin");
    EXPECT_FALSE(IsVisible("SkipItsMissing_PopUp"));

    Configs::Load<SkipItsConfig>("SkipItsConfig")->showMissingPopUp = true;
    SkipItsController::Use("RV_Bin");
    EXPECT_TRUE(IsVisible("SkipItsMissing_PopUp"));
    SkipItsController::Add(1);
    EXPECT_FALSE(IsVisible("SkipItsMissing_PopUp"));
}

TEST_F(Adverts, TheDirectInterstitialPausesUntilItIsClosedAndPaysNoEarlierOffer) {
    StartWith(AdsMode::Placeholder);
    Ask();
    Wait(2.1);
    EXPECT_FALSE(AdsManager::Ins()->IsInterstitialReady());
    EXPECT_TRUE(IsRunning());

    Wait(120);
    // The time scale is already 0 here, before `ShowInterstitial` is called. Closing the advert
    // must undo that and must not answer the earlier offer again, so `results` keeps its single
    // `true`.
    EXPECT_TRUE(AdsManager::Ins()->IsInterstitialReady());
    EXPECT_EQ(Time::Scale(), 0);
    AdsManager::Ins()->ShowInterstitial("Break");
    Tap("AdvertCard/Close");
    Wait(0.1);
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Adverts, TheBannerCanBeHiddenAndShownWhileAdvertsAreOn) {
    StartWith(AdsMode::Placeholder);
    AdsManager& ads = *AdsManager::Ins();
    ads.HideBanners();
    // While `isActive` is off, `ShowBanner` has no visible effect; the same call works once it is
    // on again.
    ads.isActive = false;
    ads.ShowBanner();
    EXPECT_FALSE(IsVisible("AdvertBanner/Strip"));

    ads.isActive = true;
    ads.ShowBanner();
    EXPECT_TRUE(IsVisible("AdvertBanner/Strip"));
}

}  // namespace
}  // namespace services
