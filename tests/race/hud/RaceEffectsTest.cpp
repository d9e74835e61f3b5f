/*
 * Sends cars into a trigger box and checks the effects that hang on it: a finish ribbon, particles
 * played on entry, particles tied to race events, and a spinning part. The tests share one gate
 * and one particle system below it. Its particle count tells how often it has played, since no
 * particle dies during a test.
 */
#include "engine/physics/Physics.h"
#include "race/flow/RaceController.h"
#include "race/hud/PlayParticleOnTrigger.h"
#include "race/hud/RaceFinishLine.h"
#include "race/hud/RaceVfxView.h"
#include "race/hud/rotator.h"
#include "support/EngineTest.h"

using namespace race;

class RaceEffects : public EngineTest {
protected:
    RaceEffects() {
        gate.Add<BoxCollider>()->isTrigger = true;
        // Each play emits one particle that lives 100 seconds, longer than any test here. The
        // duration is over before the next car arrives, so the system is free to play again.
        burst = gate.AddChild("Burst").Add<ParticleSystem>(
            ParticleSettings{.duration = 0.01f, .bursts = {{1}}, .lifetime = 100});
    }

    // Leaves its car standing in the gate. A second call adds another car and so counts as another
    // entry.
    void DriveIn() {
        SceneObject& car = SceneObject::Create("Car");
        car.Add<BoxCollider>();
        car.Add<Rigidbody>()->isKinematic = true;
        Step(2);
    }

    SceneObject& gate = SceneObject::Create("Gate");
    Ref<ParticleSystem> burst;
};

TEST_F(RaceEffects, TheRibbonFlashesBurstsAndFadesOnce) {
    const MaterialPtr shared = Material::Create();
    const auto line = gate.Add<RaceFinishLine>();
    line->raceFinishLineMR = gate.Add<MeshRenderer>(nullptr, shared);
    line->breakLinePS = burst;

    DriveIn();
    DriveIn();
    Wait(0.15);
    // About 0.15 s after the cars the flash is at its peak and the ribbon still visible; 0.15 s
    // later it has faded and is switched off. The second car must not have started it over.
    EXPECT_EQ(line->raceFinishLineMR->SharedMaterial()->GetFloat("_Shape2ColorWeight"), 1);
    EXPECT_TRUE(line->raceFinishLineMR->IsEnabled());
    Wait(0.15);
    EXPECT_FALSE(line->raceFinishLineMR->IsEnabled());
    EXPECT_EQ(burst->ParticleCount(), 1);
    // The fade works on a material of the renderer's own. Changing the shared one would fade
    // everything else that uses it.
    EXPECT_EQ(shared->GetFloat("_Alpha"), 1);
}

TEST_F(RaceEffects, ATriggerPlaysItsParticlesOnceUnlessToldOtherwise) {
    const auto player = gate.Add<PlayParticleOnTrigger>();
    player->FetchParticleSystems();
    player->canOnlyTriggerOnce = false;
    DriveIn();
    DriveIn();
    Step();
    EXPECT_EQ(burst->ParticleCount(), 2);

    // The two plays so far do not use up the single one: the next car still plays the particles,
    // and the one after it does not.
    player->canOnlyTriggerOnce = true;
    DriveIn();
    DriveIn();
    Step();
    EXPECT_EQ(burst->ParticleCount(), 3);
}

TEST_F(RaceEffects, RaceParticlesWaitForTheirOwnMoment) {
    const auto view = burst->Object().Add<RaceVfxView>();
    view->_playOnCountdown = true;
    view->_specificCountdown = 1;
    RaceController::OnCountdown.Raise(2);
    RaceController::OnStarted.Raise();
    RaceController::OnFinished.Raise();
    EXPECT_FALSE(burst->IsPlaying());
    RaceController::OnCountdown.Raise(1);
    EXPECT_TRUE(burst->IsPlaying());
}

TEST_F(RaceEffects, ARotatorThatIsSwitchedOffAndOnKeepsOneTweenForEachPart) {
    const auto spinner = gate.Add<rotator>();
    spinner->SetEnabled(false);
    // The list is set while the component is off, so that enabling it is what starts the tweens. A
    // second enabling must replace the tween, not add to it.
    spinner->pervaneler = {burst->Object()};
    for (const bool isOn : {true, false, true}) spinner->SetEnabled(isOn);
    EXPECT_EQ(tween::Count(), 1);
    Wait(1.25);
    EXPECT_THAT(burst->Object().Forward(), IsNear(kRight, 0.01f));
}
