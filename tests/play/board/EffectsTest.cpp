/*
 * Runs two particle effects and checks where their pieces end up. The coin burst is watched
 * through its object pool, where an active object is a coin in flight. The stars are counted as
 * the attractor reports them, first with an attribute row switched on as the target, then with it
 * off.
 */
#include "engine/render/ParticleSystem.h"
#include "merge/board/CarAttributes.h"
#include "merge/effects/FlyingItemPanel.h"
#include "merge/effects/UIMoneyEffect.h"
#include "play/board/BoardTest.h"

namespace merge {
namespace {

using Effects = BoardTest;

TEST_F(Effects, ACoinBurstSendsItsCoinsToTheCounterUnlessItIsStopped) {
    Start(SavedGame{});
    UIMoneyEffect& burst = *MergeGame::Find()->moneyEffect;
    const auto& coins = burst.objectPooler->pooledObjects;
    const auto inTheAir = [&] { return std::ranges::count_if(coins, [](auto coin) { return coin->IsActiveSelf(); }); };

    burst.StartUIMoney(8);
    Wait(1.05);
    // Eight a second for 0.6 s makes 4.8, which comes out as five coins.
    EXPECT_EQ(inTheAir(), 5) << "eight a second, for 0.6 s";
    EXPECT_LT(glm::distance(Vec2(coins[0]->Position()), CenterOf("Coins/Icon")), 1);
    Wait(1);
    EXPECT_EQ(inTheAir(), 0);

    burst.StartUIMoney();
    Wait(0.3);
    burst.StopMoneyUI();
    Wait(0.2);
    EXPECT_EQ(inTheAir(), 0);
}

TEST_F(Effects, AnAttributeRowDrawsInTheStarsWhileItsAttractorIsOn) {
    Start(SavedGame{});
    FlyingItemPanel& flight = *Scenes::Find<FlyingItemPanel>();
    CarAttributes& attributes = CarAttributes::Instance();
    int arrivals = 0;
    flight.attractorParticle->onAttracted.Add([&] { ++arrivals; });

    attributes.EnableAttractor(Tires);
    EXPECT_EQ(flight.attractorParticle->attractor, Find("HandlingStats"));
    flight.AttributeParticle2();
    Wait(2);
    // Reading the count also sets it to zero, so the second half counts its own arrivals alone.
    EXPECT_GT(std::exchange(arrivals, 0), 0);

    attributes.CloseAttractor();
    flight.AttributeParticle2();
    Wait(2);
    EXPECT_EQ(arrivals, 0);
}

}  // namespace
}  // namespace merge
