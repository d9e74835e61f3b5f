#pragma once

#include "core/pools/ObjectPooler.h"
#include "merge/Prelude.h"

namespace merge {

/// A burst of coins that pop out of one point and fly to another.
class UIMoneyEffect : public Component {
public:
    /// Seconds for which coins keep coming.
    float moneyDuration = 1;
    bool isStarted = false;
    Ref<SceneObject> startTransform;
    Ref<SceneObject> endTransform;
    /// `rate` coins come every `second` seconds.
    float second = 1;
    float rate = 10;
    /// The game time of the next coin.
    double nextTime = 0;
    /// Holds the coins. When empty, the one on this object.
    Ref<core::ObjectPooler> objectPooler;

    void StartUIMoney();
    /// With `amount` as the rate.
    void StartUIMoney(int amount);
    /// Also takes away the coins that are in the air.
    void StopMoneyUI();

private:
    void OnStart() override;
    void OnUpdate() override;

    void LaunchCoin();
};

}  // namespace merge
