#include "content/scenes/main/road/Overtakes.h"

#include "content/models/cars/CarPaints.h"
#include "content/scenes/main/road/CarRig.h"
#include "content/widgets/Widgets.h"
#include "engine/camera/Camera.h"
#include "engine/config/Configs.h"
#include "engine/platform/Parse.h"
#include "merge/leaderboard/LeaderBoardData.h"
#include "merge/road/CarRank.h"
#include "merge/road/EnemyEventManagerB.h"
#include "merge/road/EnemyRank.h"
#include "merge/road/EventEnemy.h"

namespace content {
namespace {

using namespace widgets;

/// The rival appears far ahead in the player's lane, and ends up behind the camera.
constexpr float kSpawnZ = 130;
constexpr float kPassedZ = -20;
constexpr float kLaneXs[] = {0, -3};

/// Holds a sign parallel to the screen.
class FacesScreen final : public Component {
    void OnLateUpdate() override {
        if (const Ref<Camera> camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
    }
};

/// Grows its object out of the distance, so that it doesn't pop into view.
class GrowsOnApproach final : public Component {
    void OnLateUpdate() override {
        Object().SetLocalScale(std::max(InverseLerp(kSpawnZ, kSpawnZ * 0.6f, Object().Position().z), 0.01f));
    }
};

SceneObject& AddSign(SceneObject& parent, std::string name, Vec2 pixels, float width, float height) {
    SceneObject& sign = WorldCanvas(parent, std::move(name), pixels, width);
    sign.SetLocalPosition(kUp * height);
    sign.Add<FacesScreen>();
    return sign;
}

Ref<ui::Label> AddRankPill(SceneObject& sign, const Box& box, Color textColor) {
    return Pill(sign, "Rank", box, {.icon = "icons/globe", .textColor = textColor}).label;
}

Ref<merge::EnemyRank> AddRivalSign(SceneObject& rival) {
    SceneObject& sign = AddSign(rival, "RivalSign", {320, 170}, 2.2f, 2.3f);
    const auto people = Configs::Load<Velloc::FakeLeaderboard::LeaderBoardData>("LeaderBoardData");
    const auto rank = sign.Add<merge::EnemyRank>();
    for (const auto& name : Split(people->usernamesText, '\n')) rank->randomName.emplace_back(name);
    rank->randomCountry = people->countries;

    rank->countryImage = Picture(sign, "Flag", {.x = -100, .y = 46, .width = 82, .height = 58}, "flags/flag_0");
    rank->nameTxt =
        Label(sign, "Name", {.x = 60, .y = 46, .width = 210, .height = 70}, {.size = 56, .align = anchor::Left});
    rank->rankTxt = AddRankPill(sign, {.y = -38, .width = 250, .height = 78}, kWhite);
    return rank;
}

void AddRival(merge::EnemyEventManagerB& manager, SceneObject& parent) {
    SceneObject& rival = parent.AddChild("Rival", kForward * kPassedZ);
    rival.Add<GrowsOnApproach>();
    const CarModel& model = rival.Add<CarRig>()->Model();
    const auto look = rival.Add<merge::EventEnemy>();
    look->bodyList = model.bodies;
    look->tiersList = model.WheelAnchors();
    look->matList = RivalPaints();

    manager.enemyCarTransform = rival;
    manager._enemyEventEnemy = look;
    manager._enemyCarRank = AddRivalSign(rival);
}

}  // namespace

std::vector<Ref<SceneObject>> AddOvertakes(SceneObject& parent, Ref<merge::CarControl> car, SceneObject& lane) {
    SceneObject& overtakes = parent.AddChild("Overtakes");
    const auto manager = overtakes.Add<merge::EnemyEventManagerB>();
    manager->carControl = car;
    manager->zPos = kPassedZ;
    for (const float x : kLaneXs) manager->spawnPoints.emplace_back(overtakes.AddChild("Spawn", {x, 0, kSpawnZ}));
    // It is caught quickly, lingers where its name can be read, and is then left behind.
    manager->animCurves = {{{0, 0}, {0.32f, 0.79f}, {0.78f, 0.86f}, {1, 1}}};
    AddRival(*manager, overtakes);

    SceneObject& sign = AddSign(lane, "PlayerSign", {250, 78}, 1.45f, 2.3f);
    overtakes.Add<merge::CarRank>()->rankTxt = AddRankPill(sign, {.width = 250, .height = 78}, palette::Gold);
    return {manager->enemyCarTransform, sign};
}

}  // namespace content
