/*
 * Covers two pools: the configured one that ObjectPoolService builds from JSON, and the simpler
 * ObjectPooler. Start registers what the JSON refers to, loads it and wakes the service, so a test
 * receives a pool that has already begun to fill. The tests then follow elements through spawning,
 * delayed return and reuse, and count instances frame by frame while a preload is spread out.
 */
#include "core/pools/ObjectPoolService.h"
#include "core/pools/ObjectPooler.h"
#include "engine/config/Configs.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using namespace core;

namespace {

struct Spark : Component {};

struct SparkPoolConfig : ObjectPoolConfig<Spark> {};
// The configuration has no members of its own; describing the base is what lets the JSON settings
// reach the inherited ones.
BOOST_DESCRIBE_STRUCT(SparkPoolConfig, (ObjectPoolConfig<Spark>), ())

class Pools : public EngineTest {
protected:
    Ref<ObjectPoolBase<Spark>> Start(const std::string& settings) {
        // The template and the configuration type have to be known before Pools.json is loaded,
        // because it names both.
        Resources<Template<Spark>>::Define({"Spark", [](SceneObject& root) { return root.Add<Spark>(); }});
        Configs::Register<SparkPoolConfig>();
        const TempDir dir;
        dir.Write("Pools.json", R"({"$type": "ObjectPoolsConfig", "poolConfigs": [
            {"$type": "SparkPoolConfig", "id": "Sparks", "objectToLoad": "Spark", )" +
                                    settings + "}]}");
        Configs::UseFolder(dir.Path());

        // Created inactive so that _config is in place before the service starts; switching it on
        // is what makes the pools.
        service = SceneObject::CreateInactive("Pools").Add<ObjectPoolService>();
        service->_config = Configs::Load<ObjectPoolsConfig>("Pools");
        service->Object().SetActive(true);
        return service->GetPool<Spark>();
    }

    Ref<ObjectPoolService> service;
};

TEST_F(Pools, ElementsAreReusedOldestFirstAndMadeBeyondTheCapacity) {
    const auto pool = Start(R"("preloadAmount": 20, "capacity": 2)");
    EXPECT_EQ(service->GetPool<Spark>("Sparks"), pool);
    EXPECT_FALSE(service->GetPool<Spark>("Smoke"));
    EXPECT_FALSE(service->GetPool<ObjectPooler>());
    // The preload of 20 is held to the capacity of 2. The capacity does not limit spawning, so the
    // third Spawn below makes another element.
    EXPECT_EQ(Count(pool->InstantiatedObjects()), 2);

    // The callback receives the element while it is still inactive, so it can be set up before it
    // appears.
    const Ref<Spark> first = pool->Spawn([](Ref<Spark> spark) { EXPECT_FALSE(spark->Object().IsActiveSelf()); });
    const Ref<Spark> second = pool->Spawn();
    EXPECT_TRUE(pool->Spawn()->IsActiveAndEnabled());
    EXPECT_EQ(pool->GetSpawnedAmount(), 3);

    // Moved out of the pool's tree on purpose: despawning has to bring it back under Pools/Sparks.
    first->Object().SetParent(nullptr);
    pool->Despawn(first, 0.1f);
    pool->Despawn(second);
    Wait(0.2);
    EXPECT_EQ(first->Object().Path(), "Pools/Sparks/Spark");
    EXPECT_FALSE(first->Object().IsActiveSelf());
    // second went back at once and first 0.1 seconds later, so second has waited longest and is
    // handed out first.
    EXPECT_EQ(pool->Spawn(), second);

    pool->DespawnAll();
    EXPECT_EQ(pool->GetSpawnedAmount(), 0);
}

TEST_F(Pools, APreloadIsSpreadOverFrames) {
    // One element is made up front and a batch joins it at once: 1 + 10 = 11, then 21 a frame
    // later. A batch size of 0 counts as 1, giving 2 and then 3, so the preload still gets to its
    // end.
    const struct { int perFrame, atOnce, aFrameLater; } cases[] = {{10, 11, 21}, {0, 2, 3}};
    for (const auto& c : cases) {
        Restart();
        const auto pool = Start(fmt::format(
            R"("preloadAmount": 25, "capacity": 25, "preloadAsync": true, "instantiatePerFrameWhenAsync": {})",
            c.perFrame));
        int preloaded = 0;
        // Subscribing after Start is early enough here, because the preload still has frames to
        // go.
        pool->OnPreloadDone.Add([&](const std::vector<Ref<Spark>>& all) { preloaded = Count(all); });
        EXPECT_EQ(Count(pool->InstantiatedObjects()), c.atOnce);
        Step();
        EXPECT_EQ(Count(pool->InstantiatedObjects()), c.aFrameLater);
        Wait(1);
        EXPECT_EQ(preloaded, 25);
    }
}

TEST_F(Pools, TheSimplePoolGrowsWhenEverythingIsShown) {
    const Ref<ObjectPooler> pooler = SceneObject::Create("Coins").Add<ObjectPooler>();
    pooler->objectToPool = {"Coin", [](SceneObject& root) { return Ref(&root); }};
    pooler->amountToPool = 1;
    // The pooler fills itself once the engine steps, after its fields have been set.
    Step();
    const Ref<SceneObject> first = pooler->GetPooledObject();
    EXPECT_EQ(first->Path(), "Coins/Coin");

    first->SetActive(true);
    const Ref<SceneObject> extra = pooler->GetPooledObject();
    // With the one pooled object shown, a new one is made, inactive and without a parent. It joins
    // the pool, so as long as it stays hidden the next request returns it again.
    EXPECT_FALSE(extra->IsActiveSelf() || extra->Parent());
    EXPECT_EQ(pooler->GetPooledObject(), extra);
}

}  // namespace
