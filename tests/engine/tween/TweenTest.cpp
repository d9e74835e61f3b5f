/*
 * Runs tweens on one scene object and checks where its position, scale and rotation stand after a
 * set stretch of game time. Tests build a tween or a Sequence, let the clock run, then read the
 * object back. The expected numbers depend on easing, duration and wait together, so a change to
 * one changes them.
 */
#include "engine/tween/Tween.h"

#include "support/EngineTest.h"

namespace engine::tween {
namespace {

using testing::ElementsAre;

class Tweens : public EngineTest {
protected:
    float X() const { return object->LocalPosition().x; }
    Tween MoveX(float x, float seconds) const { return LocalMove(object, Axis::X, x, seconds).Ease(Ease::Linear); }

    Ref<SceneObject> object = SceneObject::Create("object");
};

TEST_F(Tweens, StartValuesAreReadWhenAStepBeginsAndLeftoverTimeCarriesOn) {
    // The first move uses 0.1 s of the single 0.2 s step, and the 0.1 s left is half of the
    // second, so x goes from 10 to 15. The scale at half time is 1 + 2 * (1 - 0.5 * 0.5) = 2.5.
    Sequence(object).Append(MoveX(10, 0.1f)).Append(MoveX(20, 0.2f)).Join(Scale(object, 3, 0.2f));
    Engine::Current().Step(0.2);
    EXPECT_NEAR(X(), 15, 1e-3);
    EXPECT_NEAR(object->LocalScale().x, 2.5f, 1e-3);  // out-quad
}

TEST_F(Tweens, AFromValueShowsAtOnce) {
    MoveX(8, 1).Delay(1).From();
    EXPECT_EQ(X(), 8);
    Wait(2);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, SequencesLoopByRestartingOrGoingBack) {
    int calls = 0;
    // One round lasts 1 s, so the call runs at 0, 1 and 2 s. At 2.25 s the third round is still in
    // its wait, with x put back to 0.
    const Tween restarting = Sequence(object).Call([&] { ++calls; }).Wait(0.5f).Append(MoveX(10, 0.5f)).Loops(kForever);
    Wait(2.25);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(X(), 0);
    restarting.Kill();

    Sequence(object).Append(MoveX(10, 0.5f)).Append(MoveX(30, 0.5f)).Loops(2, Loop::Yoyo);
    Wait(1.25);
    // The way back starts at 1 s and first goes from 30 to 10 in 0.5 s, so at 1.25 s x is halfway,
    // at 20.
    EXPECT_NEAR(X(), 20, 1e-2);
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Count(), 0);
}

TEST_F(Tweens, KillingEverythingFromACallbackStopsTheRestButNotWhatIsMadeAfterwards) {
    std::vector<std::string> calls;
    const auto killAll = [&] {
        KillAll();
        After(nullptr, 0.1f, [&] { calls.emplace_back("new"); });
    };
    Sequence(object).Wait(0.1f).Call(killAll).Call([&] { calls.emplace_back("same sequence"); });
    After(object, 0.1f, [&] { calls.emplace_back("other"); });
    Wait(1);
    EXPECT_THAT(calls, ElementsAre("new"));
}

TEST_F(Tweens, IdsMatchOnlyTheirOwnKind) {
    const Tween plain = MoveX(1, 1);
    // The number 0 and the text "0" are different ids, and a tween without an id does not count as
    // 0.
    const Tween numbered = MoveX(1, 1).Id(0);
    const Tween named = MoveX(1, 1).Id("0");
    Kill(0);
    Kill("");
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FALSE(numbered.IsPlaying());
    EXPECT_TRUE(named.IsPlaying() && IsPlaying("0"));
}

TEST_F(Tweens, TheyEndWithTheirOwnerAndStandStillWithTheClock) {
    MoveX(1, 1).OnComplete([] { ADD_FAILURE(); });
    Time::SetScale(0);
    Wait(2);
    EXPECT_EQ(X(), 0);

    Time::SetScale(1);
    object->Destroy();
    Wait(2);
    EXPECT_EQ(Count(), 0);
}

TEST_F(Tweens, WobblesEndAtRestWhenTheyOverlapAreKilledOrAreOverridden) {
    PunchScale(object, Vec3(0.3f), 0.3f);
    PunchRotation(object, {0, 0, 45}, 0.5f);
    Wait(0.05);
    EXPECT_GT(object->LocalScale().x, 1.2f);
    ShakeScale(object, {0.5f, -0.1f, 0}, 0.5f);
    const Tween killed = PunchRotation(object, {0, 0, 45}, 0.5f);
    Wait(0.1);
    killed.Kill();
    Wait(1);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_THAT(object->Up(), IsNear(kUp));

    PunchScale(object, Vec3(0.3f), 0.3f);
    Wait(0.1);
    // A scale set in the middle of a punch becomes the new rest, so the wobble must not bring back
    // 1.
    object->SetLocalScale(2);
    Wait(1);
    EXPECT_EQ(object->LocalScale(), Vec3(2));
}

TEST_F(Tweens, AJumpArcsAndARotationTakesTheShorterWay) {
    Jump(object, {10, 0, 0}, 4, 1, 1);
    // The shorter way to 270 degrees is 90 backwards, so halfway stands at -45, which reads as
    // 315.
    LocalRotate(object, {0, 270, 0}, 1).Ease(Ease::Linear);
    Wait(0.5);
    EXPECT_THAT(object->Position(), IsNear({5, 4, 0}));
    EXPECT_NEAR(EulerAngles(object->Rotation()).y, 315, 0.01);
}

TEST_F(Tweens, AWobbleComesToRestWhenItsSequenceLosesItsOwner) {
    SceneObject& owner = SceneObject::Create("owner");
    Sequence(owner).Append(PunchPosition(object, {5, 0, 0}, 1)).Join(PunchScale(owner, Vec3(1), 1));
    Step(2);
    EXPECT_NE(X(), 0);
    owner.DestroyImmediately();
    // The punched object outlives the sequence's owner, so this one step has to put it back to 0.
    Step();
    EXPECT_EQ(X(), 0);
}

}  // namespace
}  // namespace engine::tween
