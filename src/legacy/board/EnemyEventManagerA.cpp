/*
 * Sends a new rival car past on a tween and writes the world rank when that tween ends. A timed
 * loop and the S key lead to `SpawnEnemy`, nitro to `SpawnNitroMode`, and both hand their ranks to
 * `Pass`.
 */
#include "legacy/board/EnemyEventManagerA.h"

#include "engine/input/Input.h"
#include "merge/road/EnemyRank.h"

namespace legacy {
namespace {

constexpr int kPassKinds = 3;
constexpr int kNitroPass = 2;

}  // namespace

void EnemyEventManagerA::OnUpdate() {
    if (Input::WasKeyPressed(Key::S)) SpawnEnemy();
}

Routine EnemyEventManagerA::Spawner() {
    for (;;) {
        // The flags are read after the wait, so an overtake that is held back is dropped, and a
        // new wait is drawn.
        co_await GameTime(Random::Range(minSpawnTime, maxSpawnTime));
        if (!isNosEvent && !isInGarage) SpawnEnemy();
    }
}

void EnemyEventManagerA::SpawnEnemy() {
    const int rivalRank = merge::CarRank::Instance().GetRank() - 1;
    // At rank 50 the car carries 49, and the player holds 49 once it is gone.
    Pass(Random::Range(0, kPassKinds), rivalRank, rivalRank);
}

void EnemyEventManagerA::SpawnNitroMode() {
    tween::After(this, 0.3f, [this] {
        const int rank = merge::CarRank::Instance().GetRank();
        Pass(kNitroPass, rank, rank - Random::Range(1, 4));
    });
}

// `kind` indexes `zPos`, `animDuration` and `animCurves`, so each needs three entries.
void EnemyEventManagerA::Pass(int kind, int rivalRank, int rankAfterwards) {
    const Ref<SceneObject> car = enemyCarTemplate.Instantiate(At(spawnPoint, 0)->Position(), {});
    car->GetInChildren<merge::EnemyRank>()->SetRank(rivalRank);
    tween::Move(car, tween::Axis::Z, At(zPos, kind), At(animDuration, kind))
        .Ease(At(animCurves, kind))
        .OnComplete([car, rankAfterwards] {
            merge::CarRank::Instance().UpdateRank(rankAfterwards);
            car->Destroy();
        });
}

}  // namespace legacy
