/*
 * Checks the overtakes of EnemyEventManagerA, which come from a timer, a key or the nitro button.
 * Each test waits for a rival, compares the rank it carries with the player's, and then reads the
 * player's stored rank once the pass is over.
 */
#include "engine/storage/Prefs.h"
#include "legacy/board/EnemyEventManagerA.h"
#include "merge/road/EnemyRank.h"
#include "play/PlayTest.h"

namespace legacy {
namespace {

class OlderOvertakes : public PlayTest {
protected:
    OlderOvertakes() {
        options.scene = "OldRoadScene";
        options.engine.debugKeys = true;
        framesPerSecond = 20;
        Start({.prefs = R"({"velloc.player.rank": 500})"});
    }

    static int WorldRank() { return Prefs::GetInt(EnemyEventManagerA::PlayerRankKey); }
    static Ref<SceneObject> Rival() { return Scenes::FindByName("OldRival"); }
    static int RivalsRank() { return Rival()->GetInChildren<merge::EnemyRank>()->rank; }
};

TEST_F(OlderOvertakes, ComeOnATimerOrAKeyAndGainOnePlaceEach) {
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Rival()); }, 50));
    EXPECT_GE(Time::Now(), 20);
    EXPECT_EQ(RivalsRank(), 499);
    EXPECT_EQ(WorldRank(), 500);
    // The rank changes only when the pass is over; until then the rival already shows 499 while
    // the player keeps 500.
    Wait(5.1);
    EXPECT_EQ(WorldRank(), 499);
    EXPECT_FALSE(Rival());

    EnemyEventManagerA::Instance().isInGarage = true;
    PressKey("S");
    // In the garage the key still brings one rival, but the timer brings none: a minute, longer
    // than the first wait could last, gains one place only.
    Wait(60);
    EXPECT_EQ(WorldRank(), 498);
}

TEST_F(OlderOvertakes, NitroGainsOneToThreePlaces) {
    EnemyEventManagerA::Instance().isNosEvent = true;
    std::set<int> gains;
    // The gain differs from pass to pass, so fifteen passes are made for 1, 2 and 3 all to turn up
    // in the set.
    for (int pass = 0; pass < 15; ++pass) {
        const int before = WorldRank();
        Tap("NitroButton");
        Wait(0.5);
        EXPECT_EQ(RivalsRank(), before);
        Wait(1.5);
        gains.insert(before - WorldRank());
    }
    EXPECT_THAT(gains, testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace legacy
