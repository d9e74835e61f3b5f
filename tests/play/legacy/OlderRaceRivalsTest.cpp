/*
 * Checks how rivals behave in the older race: which run away, how a state follows from roll,
 * distance and speed, and what a bump does. The first test drives whole races and watches the
 * states as they change. The other two use StartAlone, which leaves the rivals standing, and then
 * wake one rival with StartRace so that the rest can't interfere. In those, states, speeds and
 * rolls are written straight into the cars to set up an exact situation.
 */
#include <set>

#include "legacy/race/cars/DamageTrigger.h"
#include "legacy/race/flow/RaceFinish.h"
#include "play/legacy/OlderRaceFixture.h"

namespace {

using namespace engine;
using namespace legacy;
using enum AIStates;
using enum RaceDificulties;

using OlderRaceRivals = OlderRaceFixture;

TEST_F(OlderRaceRivals, TheDifficultySetsHowManyRunAwayAndAllReachTheFinish) {
    const struct {
        RaceDificulties difficulty;
        // Challenging may give no runaway or one, so the cases hold bounds instead of an exact
        // number.
        int fewestRunaways, mostRunaways;
    } cases[] = {{Easy, 0, 0}, {Challenging, 0, 1}, {Impossible, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        Start({});
        Enter(c.difficulty);
        const auto grid = Rivals();
        RunToTheStart();

        const auto isRunaway = [](const auto& rival) { return rival->selectedState == ImposibleState; };
        const auto runaways = std::ranges::count_if(grid, isRunaway);
        EXPECT_GE(runaways, c.fewestRunaways);
        EXPECT_LE(runaways, c.mostRunaways);
        // Partitioned means that no runaway stands behind an ordinary rival in the order of the
        // grid.
        EXPECT_TRUE(std::ranges::is_partitioned(grid, isRunaway)) << "they start from the front";

        std::set<AIStates> seen;
        // The condition is checked frame by frame, so it also serves to collect the states that
        // the rivals pass through. The drive ends when the sixth car is in.
        DriveUntil([&] {
            for (const auto& rival : grid) seen.insert(rival->selectedState);
            return manager->raceFinish->racePlacementCounter == 6;
        });
        EXPECT_TRUE(seen.contains(NormalState));
        // The number must be the same after the finish: a runaway stays one for the whole race,
        // and no other rival becomes one.
        EXPECT_EQ(std::ranges::count_if(grid, isRunaway), runaways);
        if (runaways > 0) {
            EXPECT_FALSE(manager->raceFinish->Finishers().front()->isPlayer);
        }
    }
}

TEST_F(OlderRaceRivals, TheRollAndThePlaceOnTheTrackChooseTheNextState) {
    constexpr float kFirstTenth = 100, kMiddle = 700, kLastQuarter = 1300;
    const struct {
        RaceDificulties difficulty;
        AIStates from;
        float distance, lead;
        int roll;
        float playerSpeed;
        AIStates to;
    } cases[] = {
        {Challenging, AIStates::None, kMiddle, 20, 0, 200, NormalState},
        {Challenging, NormalState, kFirstTenth, -20, 0, 200, NormalState},
        {Challenging, NormalState, kMiddle, -20, 10, 200, AttackState},
        {Challenging, NormalState, kMiddle, -20, 11, 200, NormalState},
        {Challenging, NormalState, kMiddle, -40, 0, 200, FollowState},
        {Challenging, NormalState, kMiddle, 20, 20, 200, FollowState},
        {Challenging, NormalState, kMiddle, 20, 21, 200, NormalState},
        {Easy, NormalState, kMiddle, -20, 0, 200, NormalState},
        {Easy, NormalState, kLastQuarter, -20, 0, 200, AttackState},
        {Challenging, FollowState, kMiddle, -20, 20, 200, AttackState},
        {Challenging, FollowState, kMiddle, -20, 21, 200, FollowState},
        {Challenging, FollowState, kMiddle, -20, 0, 70, NormalState},
        {Challenging, FollowState, kMiddle, 20, 50, 200, NormalState},
        {Challenging, FollowState, kMiddle, 20, 51, 200, FollowState},
        {Impossible, ImposibleState, kMiddle, -20, 0, 200, ImposibleState},
    };
    StartAlone();
    const auto rival = Rivals().front();
    // StartAlone stopped this rival, and it has to run again for its state to be worked out.
    rival->StartRace();
    for (const auto& c : cases) {
        Put(*player, c.distance);
        Put(*rival, c.distance + c.lead);
        player->currentSpeed = c.playerSpeed;
        rival->SetAIState(c.from, c.difficulty);
        // Written last, just before the single step, so that nothing done by the calls above can
        // replace the roll.
        rival->randomNumber = c.roll;
        Step();
        // The pointer difference gives the index of the case in the table.
        EXPECT_EQ(rival->selectedState, c.to) << "case " << &c - cases;
    }
}

TEST_F(OlderRaceRivals, AnAttackerRamsThePlayerAndABumpedRivalIsShovedAway) {
    StartAlone();
    const auto rival = Rivals().front();
    Put(*player, 130);
    // The rival starts 20 behind and 3 to the left, so it has to catch up and come across to hit.
    Put(*rival, 110, -3);
    rival->StartRace();
    rival->ChangeState(AttackState);
    ASSERT_TRUE(RunUntil([&] { return rival->selectedState != AttackState; }, 8));
    EXPECT_EQ(rival->selectedState, NormalState);
    EXPECT_TRUE(IsVisible("HitFlash"));
    EXPECT_GT(PlayerSpeed(), 10);
    // Stopped before the wait, so that it can't ram again while the flash fades.
    rival->StopCar();
    Wait(0.4);
    EXPECT_FALSE(IsVisible("HitFlash"));

    const auto damage = player->motorRigidBody->Object().Get<DamageTrigger>();
    for (const AIStates state : {NormalState, AttackState}) {
        const int bumps = damage->_collisionsWithCarsAmount;
        // The player stands 8 behind the rival and drives into it, so the bump comes from the
        // player's side.
        Put(*player, 70);
        Put(*rival, 78);
        rival->selectedState = state;
        player->currentSpeed = 0;
        DriveUntil([&] { return damage->_collisionsWithCarsAmount > bumps; });
        // Shoved means leaving the bump more than 8 faster than the player. An attacking rival
        // must not be thrown off like that.
        const bool isShoved = glm::length(rival->motorRigidBody->velocity) > PlayerSpeed() + 8;
        EXPECT_EQ(isShoved, state == NormalState);
    }
}

}  // namespace
