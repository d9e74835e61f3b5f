/*
 * Drives the player over booster pads and checks which effects start and end. Note writes the
 * player's into one list, as "+id" on activation and "-id" on deactivation, so a single comparison
 * covers order, replacement and renewal. A typical test calls Open with its pads, then
 * GoAndListen, then Hold and RunTo. The last test loads a whole track instead.
 */
#include "engine/render/ParticleSystem.h"
#include "play/hazards/ProvingGround.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/hazards/BoostersConfig.h"
#include "race/hazards/BoostersController.h"
#include "race/hazards/DynamicObstacleView.h"

using namespace race;
using testing::ElementsAre;
using testing::IsEmpty;

class Boosters : public ProvingGround {
protected:
    void GoAndListen() {
        // Listening starts before Go, so that an effect given at the start itself, such as "+nos",
        // is caught too.
        BoostersController::OnBoosterActivated.Add([this](const BoosterEffect& e) { Note("+", e); });
        BoostersController::OnBoosterDeactivated.Add([this](const BoosterEffect& e) { Note("-", e); });
        Go();
    }

    void Note(const std::string& sign, const BoosterEffect& effect) {
        if (RaceController::IsPlayer(*effect.affectedCar)) effects.push_back(sign + effect.config->id);
    }

    static float TagScale(const std::string& tag) { return Player().Object().Find(tag)->LocalScale().x; }

    std::vector<std::string> effects;
};

TEST_F(Boosters, ASpeedPadLiftsTheCapForAWhileAndShowsOnTheCar) {
    Open({Element("BoosterAccelerate")});
    GoAndListen();
    const float cap = Player().TargetMaxSpeed();
    const auto flames = Player().Object().Find("BoostFlames")->Get<ParticleSystem>();
    Hold();

    RunTo(kElementDistance + 60);
    EXPECT_GT(Player().Velocity(), cap * 1.15f);
    EXPECT_TRUE(flames->IsPlaying());
    EXPECT_GT(TagScale("Turbo"), 0.7f);
    EXPECT_LT(TagScale("MaxSpeed"), 0.1f);

    Wait(2);
    EXPECT_THAT(effects, ElementsAre("+BoosterAccelerate", "-BoosterAccelerate"));
    EXPECT_FLOAT_EQ(Player().TargetMaxSpeed(), cap);
    EXPECT_FALSE(flames->IsPlaying());
    EXPECT_LT(TagScale("Turbo"), 0.1f);
    EXPECT_GT(TagScale("MaxSpeed"), 0.7f);
}

TEST_F(Boosters, APadReplacesOnlyAnEffectThatHasRunItsMinimum) {
    // The pads stand at 270, 272 and 330. The side pad comes when the speed-up has barely begun
    // and leaves no entry; by 330 the minimum is over, so the old effect ends and the slowdown
    // starts.
    Open({Element("BoosterAccelerate"), Element("BoosterSideLeft", 0, 2), Element("BoosterDecelerate", 0, 60)});
    GoAndListen();
    Hold();
    RunTo(kElementDistance + 90);
    EXPECT_THAT(effects, ElementsAre("+BoosterAccelerate", "-BoosterAccelerate", "+BoosterDecelerate"));
    EXPECT_LT(Player().Velocity(), 75);
    EXPECT_GT(TagScale("Slowed"), 0.7f);
}

TEST_F(Boosters, ACarThatStaysOnAPadHasItsEffectRenewed) {
    Open({Element("BoosterDecelerate")});
    GoAndListen();
    Put(Player(), kElementDistance, 0);
    // The car stays on the pad long enough for two renewals, each an end followed by a new start.
    Wait(0.55);
    EXPECT_THAT(effects, ElementsAre("+BoosterDecelerate", "-BoosterDecelerate", "+BoosterDecelerate",
                                     "-BoosterDecelerate", "+BoosterDecelerate"));
}

TEST_F(Boosters, ACarInTheAirMissesAPad) {
    // Open builds the road from this, so it has to be set first.
    segmentWithElements = "Jump";
    Open({Element("BoosterDecelerate", 0, 15)});
    GoAndListen();
    int contacts = 0;
    // Adds 1 for a contact made in the air and 0 otherwise. Without such a contact, the empty
    // effect list could merely mean that the pad was never reached.
    All<BoosterView>().at(0)->OnInteraction.Add([&](BoosterView&, Collider&) { contacts += Player().IsAirborne(); });
    Hold();
    FloorIt(Player());
    RunTo(kElementDistance + 60);
    EXPECT_GT(contacts, 0);
    EXPECT_THAT(effects, IsEmpty());
}

TEST_F(Boosters, APadOfNoTypeOnlyEndsTheRunningEffect) {
    Open({Element("BoosterAccelerate"), Element("BoosterDecelerate", 0, 50)});
    // The type changes before the car gets there, so the pad at 320 meets a running speed-up, ends
    // it and starts nothing of its own.
    Configs::Load<BoosterConfig>("BoosterDecelerate")->type = EBoosterType::None;
    GoAndListen();
    Hold();
    RunTo(kElementDistance + 60);
    EXPECT_THAT(effects, ElementsAre("+BoosterAccelerate", "-BoosterAccelerate"));
}

TEST_F(Boosters, SidePadsPushTheWayTheyAreNamed) {
    for (const auto& [id, sign] : {std::pair{"BoosterSideLeft", -1.0f}, {"BoosterSideRight", 1.0f}}) {
        Open({Element(id)});
        Go();
        Hold();
        RunTo(kElementDistance + 80);
        // The sign folds both directions into one check: a side position of -0.5 after the left
        // pad gives -0.5 * -1 = 0.5, which passes.
        EXPECT_GT(Player().SidePositionCurrent() * sign, 0.4f) << id;
    }
}

TEST_F(Boosters, EveryPadOfAStripWorks) {
    Open({Element("BoosterStrip")});
    Put(Player(), kElementDistance + 24, 0);
    Step(30);
    EXPECT_TRUE(All<BoostersController>().at(0)->IsCarAffectedByBooster(Player()));
    EXPECT_FALSE(All<BoostersController>().at(0)->IsCarAffectedByBooster(CarAt(1)));
}

TEST_F(Boosters, TheStartBoostComesOnlyWithTheReward) {
    Open();
    Tap("NosPanel/Advert");
    // Closed after half a second, the advert gives no reward, so the offer must still stand; the
    // 2.5 seconds below are enough.
    Wait(0.5);
    Tap("AdvertCard/Close");
    Wait(1);
    ASSERT_TRUE(IsVisible("NosPanel"));
    EXPECT_EQ(Time::Scale(), 1);

    Tap("NosPanel/Advert");
    Wait(2.5);
    EXPECT_FALSE(IsVisible("NosPanel"));
    GoAndListen();
    EXPECT_THAT(effects, ElementsAre("+nos"));

    effects.clear();
    Open();
    GoAndListen();
    EXPECT_THAT(effects, IsEmpty());
}

TEST_F(Boosters, TheWholeMapTrackKeepsItsHazardsInTheSecondCycle) {
    const auto countOn = [this](int race) {
        Start(SavedGame{});
        // Sets the race itself instead of calling Open, which would replace the track's segments
        // and elements.
        RaceInitializerNorvale::RaceLevel = race;
        Scenes::Load("RaceScene");
        WaitForScene("RaceScene");
        Step(2);
        EXPECT_TRUE(TrackController::CurrentTrackData->isLegacy);
        return std::pair(All<BoosterView>().size(), All<DynamicObstacleView>().size());
    };
    const auto first = countOn(17);
    EXPECT_GT(first.first, 0);
    EXPECT_GT(first.second, 0);
    EXPECT_EQ(countOn(37), first);
}
