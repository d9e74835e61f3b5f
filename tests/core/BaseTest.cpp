/*
 * Checks which instance a MonoSingleton hands out as objects and scenes come and go, and how an
 * Observable passes values to its subscribers. The observable tests share Watcher, which records
 * the values it is given, so the recorded list shows both the order and the number of deliveries.
 */
#include "core/base/MonoSingleton.h"
#include "core/base/Observable.h"
#include "support/EngineTest.h"

using namespace core;
using testing::ElementsAre;

namespace {

struct Lonely : MonoSingleton<Lonely> {};

struct Watcher : Tracked {
    void See(int& value) { seen.push_back(value); }
    std::vector<int> seen;
};

using Singletons = EngineTest;

TEST_F(Singletons, TheLastCreatedWinsAndACarrierStandsInWhenNoneIsLeft) {
    const Ref<Lonely> first = SceneObject::Create("First").Add<Lonely>();
    const Ref<Lonely> second = SceneObject::Create("Second").Add<Lonely>();
    EXPECT_EQ(&Lonely::Instance(), second.Get());
    second->Object().DestroyImmediately();
    EXPECT_EQ(&Lonely::Instance(), first.Get());

    Scenes::Define("Empty", [] {});
    Scenes::Load(0);
    Step(2);
    // ExistingInstance reports that the scene change left none, without making one. Instance then
    // creates the carrier, which also outlives the second load.
    EXPECT_FALSE(Lonely::ExistingInstance());
    const Ref<Lonely> carried = Lonely::Instance();
    EXPECT_EQ(carried->Object().Name(), "TInstance");
    Scenes::Load(0);
    Step(2);
    EXPECT_EQ(&Lonely::Instance(), carried.Get());
}

TEST(Observables, ANestedWriteHandsTheNewerValueToTheRest) {
    Observable<int> holder;
    Watcher watcher;
    // Writing 1 calls this observer first, and its nested write delivers 2 to both observers. The
    // outer pass then goes on to See with the current value, 2 again, hence {2, 2}. The outer
    // reference still reads 1, so the replaced value has to stay alive until its pass is over.
    holder.Subscribe(watcher, [&](int& value) {
        if (value != 1) return;
        holder.SetValue(std::make_shared<int>(2));
        EXPECT_EQ(value, 1);
    });
    holder.Subscribe(watcher, &Watcher::See);
    holder.SetValue(std::make_shared<int>(1));
    EXPECT_THAT(watcher.seen, ElementsAre(2, 2));
}

TEST(Observables, AnObserversErrorEndsThePassAndReachesTheWriter) {
    Observable<int> holder;
    Watcher watcher;
    holder.Subscribe(watcher, [](int&) { throw std::runtime_error("broken"); });
    holder.Subscribe(watcher, &Watcher::See);
    EXPECT_THROW(holder.SetValue(std::make_shared<int>(1)), std::runtime_error);
    // The value is stored before the observers are called, so the write holds even though the pass
    // was broken off.
    EXPECT_EQ(*holder.Value(), 1);
    EXPECT_THAT(watcher.seen, testing::IsEmpty());
}

TEST(Observables, EachSubscriptionCountsUntilItIsRemovedOrItsOwnerDies) {
    Observable<int> holder;
    Watcher watcher;
    holder.Subscribe(watcher, &Watcher::See);
    holder.Subscribe(watcher, &Watcher::See);
    holder.SubscribeOnce(watcher, &Watcher::See);
    {
        Watcher shortLived;
        holder.Subscribe(shortLived, [](int&) { FAIL(); });
    }
    holder.SetValue(std::make_shared<int>(1));
    // One call drops both plain subscriptions, and the single-use one was spent by the first
    // write. The second write therefore adds nothing to the three recorded values.
    holder.Unsubsribe(watcher, &Watcher::See);
    holder.SetValue(holder.Value());
    EXPECT_THAT(watcher.seen, ElementsAre(1, 1, 1));
}

}  // namespace
