/*
 * Sends a stream of pooled coins from a start point to an end point. Starting it opens a window of
 * `moneyDuration`, in which OnUpdate launches coins at the pace set by `rate`. When the window
 * closes by itself, coins in flight finish their way; StopMoneyUI within the window removes them
 * at once.
 */
#include "merge/effects/UIMoneyEffect.h"

#include "engine/tween/Tween.h"

namespace merge {
namespace {

constexpr float kScatterRadius = kScreenWidth / 5.0f;

}  // namespace

void UIMoneyEffect::StartUIMoney() {
    isStarted = true;
    tween::After(this, moneyDuration, [this] { isStarted = false; });
}

// The amount sets the pace, not the number of coins launched.
void UIMoneyEffect::StartUIMoney(int amount) {
    rate = static_cast<float>(amount);
    StartUIMoney();
}

void UIMoneyEffect::StopMoneyUI() {
    if (!std::exchange(isStarted, false)) return;
    for (const Ref<SceneObject>& coin : objectPooler->pooledObjects) {
        // Killed before hiding, so that no tween goes on moving a hidden coin.
        tween::KillOwnedBy(coin);
        coin->SetActive(false);
    }
}

void UIMoneyEffect::OnStart() {
    if (!objectPooler) objectPooler = Object().Get<core::ObjectPooler>();
}

void UIMoneyEffect::OnUpdate() {
    // The test of `rate` also guards the division below.
    if (!isStarted || Time::Now() <= nextTime || rate <= 0) return;
    LaunchCoin();
    // With `second` at 1 and a rate of 20, the next coin is due 0.05 s later. At most one coin
    // leaves per update, so the frame rate caps the pace.
    nextTime = Time::Now() + second / rate;
}

void UIMoneyEffect::LaunchCoin() {
    const Ref<SceneObject> coin = objectPooler->GetPooledObject();
    // A coin that the pool had to make is on no canvas yet.
    if (!coin->Parent()) coin->SetParent(objectPooler->Object(), Keep::Local);
    const Vec3 start = startTransform->Position();
    coin->SetPosition(start);
    coin->SetRotation({});
    // Starts at nothing because the scale tween below grows it to full size and back.
    coin->SetLocalScale(0);
    coin->SetActive(true);

    const Vec3 scattered = start + Vec3(Random::InsideUnitCircle() * kScatterRadius, 0);
    tween::Sequence(coin)
        .Append(tween::Move(coin, scattered, 0.3f).Ease(Ease::InQuad))
        .Append(tween::Move(coin, endTransform->Position(), 0.7f));
    // Two passes of 0.55 s take 1.1 s, just longer than the 1 s of movement, so the coin is hidden
    // only after it has arrived.
    tween::Scale(coin, 1, 0.55f).Loops(2, tween::Loop::Yoyo).OnComplete([coin] { coin->SetActive(false); });
}

}  // namespace merge
