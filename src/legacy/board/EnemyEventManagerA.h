#pragma once

#include <vector>

#include "core/base/MonoSingleton.h"
#include "engine/tween/Tween.h"
#include "legacy/Prelude.h"
#include "merge/road/CarRank.h"

namespace legacy {

/// The older overtakes on the road behind the board: a new car for each, at random times. It moves the same world rank
/// as the live ones.
class EnemyEventManagerA : public core::MonoSingleton<EnemyEventManagerA> {
public:
    static constexpr const char* PlayerRankKey = merge::CarRank::PlayerRankKey;

    /// Seconds between two timed overtakes.
    float minSpawnTime = 20;
    float maxSpawnTime = 50;
    /// Entry 0 is used.
    std::vector<Ref<SceneObject>> spawnPoint;
    /// It has an `EnemyRank` on it or inside it.
    Template<> enemyCarTemplate;

    // For each of the three kinds of pass, of which the last is nitro's: its easing, its end and its seconds.
    std::vector<Curve> animCurves;
    std::vector<float> zPos;
    std::vector<float> animDuration;

    /// Either holds back the timed overtakes.
    bool isNosEvent = false;
    bool isInGarage = false;

    /// Gains one place.
    void SpawnEnemy();
    /// Gains one to three.
    void SpawnNitroMode();
    Routine Spawner();

private:
    void OnStart() override { Spawner(); }
    void OnUpdate() override;

    void Pass(int kind, int rivalRank, int rankAfterwards);
};

}  // namespace legacy
