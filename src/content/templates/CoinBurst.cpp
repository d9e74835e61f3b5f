/*
 * Sets up a flight of coins on one new object, which holds both the pool that builds the coins and
 * the effect that draws from it.
 */
#include "content/templates/CoinBurst.h"

#include "engine/ui/Image.h"

namespace content {
namespace {

Ref<SceneObject> BuildCoin(SceneObject& root) {
    const auto coin = root.Add<ui::Image>(Sprite::Load("icons/coin"));
    // Coins fly across the screen, so they must let touches through to the buttons beneath them.
    coin->catchesHits = false;
    coin->GetRect().SetSize(Vec2(96));
    return root;
}

}  // namespace

Ref<merge::UIMoneyEffect> AddCoinBurst(SceneObject& parent, Ref<SceneObject> start, Ref<SceneObject> end) {
    SceneObject& root = ui::AddRect(parent, "CoinBurst");
    const auto pool = root.Add<core::ObjectPooler>();
    pool->objectToPool = {"Coin", BuildCoin};
    pool->amountToPool = 16;

    const auto effect = root.Add<merge::UIMoneyEffect>();
    effect->objectPooler = pool;
    effect->startTransform = start;
    effect->endTransform = end;
    effect->moneyDuration = 0.6f;
    effect->rate = 25;
    return effect;
}

}  // namespace content
