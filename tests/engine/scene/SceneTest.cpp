/*
 * Drives a live engine frame by frame and compares the exact order in which callbacks, routines,
 * events and scene loads happen. Probes append a line per callback to the fixture's call list; a
 * test steps the engine, then checks the list or takes it. Taking it empties it, so that what the
 * setup noted stays out of the next expectation. The probes hold a reference to the list, so the
 * engine has to be stopped while the list still exists.
 */
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

/// Notes every callback as "<object> <callback>".
class Probe : public Component {
public:
    explicit Probe(Calls& calls, int order = 0) : _calls(calls), _order(order) {}

    // Runs inside the update callback, after "update" is noted, so that a test can destroy, throw
    // or change something in the middle of a frame. May be empty.
    std::function<void()> onUpdate;

    void Note(const std::string& what) { _calls.push_back(Object().Name() + " " + what); }
    void Hear(int value) { Note(std::to_string(value)); }

    // `what` is taken by value because the coroutine outlives the call: a reference to the
    // caller's temporary would dangle by the time the wait is over.
    Routine NoteAfter(Routine::Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }

private:
    int ExecutionOrder() const override { return _order; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Calls& _calls;
    int _order;
};

class Scene : public EngineTest {
protected:
    // The members of this class go before the base class's destructor runs, so a probe still alive
    // by then would note into a `calls` that no longer exists.
    ~Scene() override { Stop(); }

    Ref<Probe> AddProbe(const std::string& name, int order = 0) {
        return SceneObject::Create(name).Add<Probe>(calls, order);
    }
    Calls TakeCalls() { return std::exchange(calls, {}); }
    bool WasCalled(const std::string& call) const { return std::ranges::count(calls, call) > 0; }

    Calls calls;
};

TEST_F(Scene, AFrameRunsItsStepsInOrder) {
    Time::SetFixedStep(0.015f);
    auto probe = AddProbe("a");
    probe->NoteAfter(NextFrame(), "routine");
    // The object asks for its own end during the update, yet the routine and the late update still
    // run: "a disable" and "a destroy" close the frame.
    probe->onUpdate = [probe] { probe->Object().Destroy(); };
    Step();
    EXPECT_THAT(calls, ElementsAre("a create", "a enable", "a start", "a fixed", "a update", "a routine", "a late",
                                   "a disable", "a destroy"));
}

TEST_F(Scene, ALoadWaitsForTheNextFrameAndWakesTheWholeSceneByExecutionOrder) {
    auto old = AddProbe("old");
    auto kept = AddProbe("kept");
    kept->Object().KeepAcrossLoads();
    Scenes::Define("Next", [&] {
        // Added first but with order 1, so it wakes after "early", whose order is 0. Neither wakes
        // before the builder has returned, which is why "built" comes ahead of both.
        AddProbe("late", 1);
        AddProbe("early");
        calls.emplace_back("built");
    });
    Scenes::OnLoaded.Add([&](const std::string& name) { calls.push_back("loaded " + name); });
    TakeCalls();

    Scenes::Load("Next");
    EXPECT_TRUE(old);
    Step();

    // Cuts off what the rest of the frame adds after the load, such as starts and updates. A list
    // shorter than eight would be filled up with empty strings and fail the comparison.
    calls.resize(8);
    EXPECT_THAT(calls, ElementsAre("old disable", "old destroy", "built", "early create", "early enable", "late create",
                                   "late enable", "loaded Next"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

TEST_F(Scene, AHeldLoadStopsShortUntilItIsAllowed) {
    Scenes::Define("Next", [] {});
    auto load = Scenes::Load(0);
    load->allowSceneActivation = false;
    Step(3);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::CurrentName(), "");

    load->allowSceneActivation = true;
    Step();
    EXPECT_EQ(Scenes::CurrentName(), "Next");
    EXPECT_THROW(Scenes::Load(1), Error);
}

TEST_F(Scene, ATemplateIsWiredBeforeItWakes) {
    const Template<Probe> recipe("made", [&](SceneObject& root) {
        auto probe = root.Add<Probe>(calls);
        probe->Note("wired");
        return probe;
    });
    // A built copy is wired but asleep: destroying it adds neither "create" nor "destroy" to the
    // list.
    recipe.Build()->Object().DestroyImmediately();
    EXPECT_THAT(TakeCalls(), ElementsAre("made wired"));

    recipe.Instantiate();
    EXPECT_THAT(TakeCalls(), ElementsAre("made wired", "made create", "made enable"));
}

TEST_F(Scene, ADeadHandleThrowsEvenWhenItsSlotIsReused) {
    const Ref<SceneObject> object = SceneObject::Create("gone");
    object->Destroy();
    EXPECT_TRUE(object);
    Step();
    SceneObject::Create("successor");

    EXPECT_FALSE(object);
    EXPECT_THROW(object->Name(), Error);
    EXPECT_THROW(Ref<SceneObject>()->Name(), Error);
}

TEST_F(Scene, AnErrorInACallbackIsLoggedWithThePathAndTheFrameGoesOn) {
    SceneObject::Create("parent").AddChild("faulty").Add<Probe>(calls)->onUpdate = [] { throw Error("broken"); };
    AddProbe("sound");
    Step();
    EXPECT_THAT(heard.TakeErrors(), ElementsAre("broken (in parent/faulty)"));
    EXPECT_TRUE(WasCalled("sound update"));
}

TEST_F(Scene, EventsRunOverASnapshotAndDropDeadOwners) {
    auto a = AddProbe("a");
    auto b = AddProbe("b");
    Event<int> event;
    // This listener is first in line and removes the method that b is subscribed with twice. The
    // first raise gives one "b 1" and the second none, while a, subscribed last, hears both.
    event.Add(a, [&](int) { event.Remove(b, &Probe::Hear); });
    event.Add(b, &Probe::Hear);
    event.AddOnce(b, &Probe::Hear);
    event.Add(*a, &Probe::Hear);
    TakeCalls();

    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("b 1", "a 1", "a 2"));

    a->Object().DestroyImmediately();
    TakeCalls();
    event.Raise(3);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Scene, RoutinesFollowTheirClockAndEndWithTheirOwnerButNotWhenItHides) {
    auto hidden = AddProbe("hidden");
    auto doomed = AddProbe("doomed");
    hidden->NoteAfter(GameTime(0.5f), "game");
    hidden->NoteAfter(RealTime(500ms), "real");
    const Routine orphan = doomed->NoteAfter(RealTime(100ms), "real");
    hidden->Object().SetActive(false);
    doomed->Object().DestroyImmediately();
    TakeCalls();

    // With the scale at 0 game time stands still, so a second of waiting brings the real-time
    // routine and not the other. At scale 1 half a second is then enough for "game".
    Time::SetScale(0);
    Wait(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden real"));
    EXPECT_FALSE(orphan.IsRunning());

    Time::SetScale(1);
    Wait(0.5);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden game"));
}

TEST_F(Scene, ALongFrameIsCutAndABadFixedStepIsIgnored) {
    Time::SetFixedStep(0);
    Engine::Current().Step(10);
    EXPECT_NEAR(Time::Now(), 1.0 / 3, 1e-9);
    EXPECT_EQ(Time::RealNow(), 10);
    EXPECT_EQ(Time::FixedStep(), 0.02f);
}

TEST_F(Scene, ANewEngineHasCleanClassWideState) {
    // Static, so both outlive the first engine: the values seen after the restart can't come from
    // new objects.
    static ClassWide<int> level{3};
    static StaticEvent<> event;
    level = 7;
    event.Add([] {});
    Restart();
    EXPECT_EQ(*level, 3);
    EXPECT_EQ(event.Count(), 0);
}

TEST_F(Scene, ReparentingKeepsTheWorldPlacement) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Euler(0, 90, 0));
    parent.SetLocalScale(2);
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    // The child's (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // moved by 10, which gives (12, 0, 0).
    EXPECT_THAT(child.Position(), IsNear({12, 0, 0}));

    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear({12, 0, 0}));
    child.SetParent(parent);
    EXPECT_THAT(child.LocalPosition(), IsNear({0, 0, 1}));
    EXPECT_THAT(child.LocalScale(), IsNear({1, 1, 1}));
    EXPECT_THAT(child.Forward(), IsNear(kRight));
    EXPECT_THROW(parent.SetParent(child), Error);
}

/// Does something while it is destroyed, and holds something that can own a subscription.
struct Leaver : Component {
    std::function<void()> goodbye;
    Tracked helper;

    void OnDestroy() override {
        if (goodbye) goodbye();
    }
};

TEST_F(Scene, WhatIsAddedToADyingTreeIsStillDisabledAndDestroyed) {
    SceneObject& root = SceneObject::Create("root");
    // Runs in the child's destroy callback, while the root is already going, so "late" joins a
    // tree that is half taken down.
    root.AddChild("child").Add<Leaver>()->goodbye = [&] { root.AddChild("late").Add<Probe>(calls); };
    root.DestroyImmediately();
    EXPECT_THAT(calls, ElementsAre("late create", "late enable", "late disable", "late destroy"));
}

TEST_F(Scene, NothingOfTheOldSceneReachesTheNew) {
    const auto leaver = SceneObject::Create("old").Add<Leaver>();
    leaver->goodbye = [] { SceneObject::Create("parting gift"); };
    Scenes::OnLoaded.Add(leaver->helper, [&](const std::string&) { calls.emplace_back("heard"); });
    Scenes::Define("Next", [] {});
    Scenes::Load(0);
    Step();
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
    EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace engine
