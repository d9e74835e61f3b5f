/*
 * Builds three variants of the main scene, each with a live part switched off and an older class
 * doing its work. The two bin scenes share BuildSceneForBin, which hides the live bin and returns
 * a new look that then becomes the older component. The road scene replaces the overtaking manager
 * and gives the older one its rival, its motion curves and a nitro key.
 */
#include "content/scenes/legacy/leftovers/LeftoverPieces.h"
#include "content/scenes/main/road/Overtakes.h"
#include "content/templates/BinLook.h"
#include "legacy/bins/BinTest.h"
#include "legacy/bins/OldBin.h"
#include "legacy/board/EnemyEventManagerA.h"
#include "merge/board/CreateBoxFillComponent.h"
#include "merge/road/EnemyEventManagerB.h"

namespace content::leftovers {
namespace {

using namespace widgets;

/// The older bins don't slide away for the garage, so they stand where they are hidden with the board.
BinLook BuildSceneForBin(std::string name, Vec3 restScale) {
    const MainScene scene = BuildMainScene();
    scene.bin->Object().SetActive(false);
    return AddBinLook(*scene.boxSpawner->boxButton->Parent(), std::move(name), restScale);
}

// The builder behind the "OldRival" template: it fits out the root it is given as a rival car,
// with a rank sign 2.5 above it, and hands the same root back.
Ref<SceneObject> BuildRival(SceneObject& root) {
    MakeRival(root);
    SceneObject& sign = WorldCanvas(root, "Sign", kRivalSignSize, 2.2f);
    sign.SetLocalPosition(kUp * 2.5f);
    AddRivalRank(sign);
    return root;
}

}  // namespace

void BuildOldBinScene() {
    const BinLook look = BuildSceneForBin("OldBin", legacy::OldBin::kRestScale);
    look.Become<legacy::OldBin>();
    look.advertPicture->SetActive(false);
}

void BuildBinTestScene() {
    const BinLook look = BuildSceneForBin("BinTest", legacy::BinTest::kRestScale);
    look.Become<legacy::BinTest>()->binImg = look.plainPicture;
}

void BuildOldRoadScene() {
    constexpr float kFreeLaneX = -3;
    const MainScene scene = BuildMainScene();
    // Disables just the component; its object stays. Left on, it would send its own rivals down
    // the road along with the older manager's. The search covers inactive objects as well.
    Scenes::Find<merge::EnemyEventManagerB>(Search::IncludeInactive)->SetEnabled(false);

    SceneObject& root = SceneObject::Create("OldOvertakes");
    const auto manager = root.Add<legacy::EnemyEventManagerA>();
    manager->spawnPoint = {root.AddChild("Spawn", {kFreeLaneX, 0, kRivalSpawnZ})};
    manager->enemyCarTemplate = {"OldRival", BuildRival};
    // A tussle, a steady pass and a dash.
    manager->animCurves = {{{0, 0}, {0.3f, 0.8f}, {0.55f, 0.85f}, {0.75f, 0.83f}, {1, 1}},
                           {{0, 0}, {0.4f, 0.78f}, {1, 1}},
                           {{0, 0}, {1, 1}}};
    // Curves, end positions and durations are parallel lists of three. Index 2, the dash, pairs
    // the straight curve with 1.5, while index 0, the tussle, takes 5 and slips back from 0.85 to
    // 0.83 before it pulls through to 1. A fourth pass needs an entry in each list.
    manager->zPos.assign(3, kRivalPassedZ);
    manager->animDuration = {5, 4, 1.5f};

    IconButton(*scene.hud, "NitroButton", {.x = 83, .y = 1560, .anchor = anchor::BottomLeft}, {.icon = "icons/nitro"})
        .button->onClick.Add(manager, &legacy::EnemyEventManagerA::SpawnNitroMode);
}

}  // namespace content::leftovers
