/*
 * Sets up the rival car that the player overtakes, and the signs that float over both cars. The
 * manager holds the shared state: the rival's transform, which the signs track, and `isInGarage`,
 * which hides the signs and shrinks the rival. `MakeRival` and `AddRivalRank` take any object, so
 * they can be used apart from the manager.
 */
#include "content/scenes/main/road/Overtakes.h"

#include "content/models/cars/CarPaints.h"
#include "content/scenes/main/MainLayout.h"
#include "content/scenes/main/road/CarRig.h"
#include "content/scenes/main/road/RoadSign.h"
#include "content/widgets/Widgets.h"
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

// Each x becomes one spawn point at `kRivalSpawnZ`.
constexpr float kLaneXs[] = {0, -3};
/// The rival's sign shows between these.
constexpr float kSignFromZ = 24;
constexpr float kSignUntilZ = -1.5f;

constexpr Vec2 kRankSize{196, 58};

/// Grows the rival out of the distance, so that it doesn't pop into view, and shrinks it away before the garage would
/// close round it too.
class RivalSize final : public Component {
    static constexpr float kShrinksAfter = 0.9f;
    static constexpr float kGoneAfter = 1.2f;

    void OnLateUpdate() override {
        // Time counts only while in the garage and drops to 0 on leaving, so the rival is back at
        // full size at once.
        _secondsInGarage = merge::EnemyEventManagerB::Instance().isInGarage ? _secondsInGarage + Time::Delta() : 0;
        // Goes from 0 at z 130 to 1 at z 78, so the rival is half grown at z 104.
        const float grown = InverseLerp(kRivalSpawnZ, kRivalSpawnZ * 0.6f, Object().Position().z);
        // The reversed bounds make this factor fall from 1 at 0.9 seconds to 0 at 1.2, giving 0.5
        // at 1.05. The floor keeps the scale above zero, as a transform scaled to zero can't be
        // inverted.
        Object().SetLocalScale(std::max(grown * InverseLerp(kGoneAfter, kShrinksAfter, _secondsInGarage), 0.001f));
    }

    float _secondsInGarage = 0;
};

Ref<RoadSign> AddSign(SceneObject& signs, std::string name, Vec2 size, Ref<SceneObject> car) {
    const auto sign = Group(signs, std::move(name), {.width = size.x, .height = size.y}).Add<RoadSign>();
    sign->car = car;
    return sign;
}

Ref<ui::Label> AddRankPill(SceneObject& sign, Color textColor) {
    // Half the pill's height above the bottom anchor rests its lower edge on the sign's, which
    // leaves the upper part of a rival's sign for flag and name.
    const Box box{.y = kRankSize.y / 2, .width = kRankSize.x, .height = kRankSize.y, .anchor = anchor::Bottom};
    return Pill(sign, "Rank", box, {.icon = "icons/globe", .textColor = textColor}).label;
}

// Needs `enemyCarTransform` to be set, as the rival's sign takes it at once and its condition
// reads it later.
void AddSigns(Ref<merge::EnemyEventManagerB> manager, SceneObject& lane) {
    SceneObject& signs = Screen(manager->Object(), "RoadSigns", main_layout::order::RoadSigns);

    const Ref<RoadSign> rivals = AddSign(signs, "RivalSign", kRivalSignSize, manager->enemyCarTransform);
    rivals->isWanted = [manager] {
        const float z = manager->enemyCarTransform->Position().z;
        return !manager->isInGarage && z < kSignFromZ && z > kSignUntilZ;
    };
    manager->_enemyCarRank = AddRivalRank(rivals->Object());

    const Ref<RoadSign> players = AddSign(signs, "PlayerSign", kRankSize, lane);
    // The player's sign gives way wherever the rival's would overlap it, so the rival's must be
    // created first. The references are captured by value and so outlast this function.
    players->isWanted = [=] { return !manager->isInGarage && !rivals->Covers(*players); };
    manager->Object().Add<merge::CarRank>()->rankTxt = AddRankPill(players->Object(), palette::Gold);
}

}  // namespace

Ref<merge::EventEnemy> MakeRival(SceneObject& rival) {
    rival.Add<RivalSize>();
    // Adding the rig builds its model in `OnAdded`, so the bodies and wheel anchors are there to
    // be read straight away.
    const CarModel& model = rival.Add<CarRig>()->Model();
    const auto look = rival.Add<merge::EventEnemy>();
    look->bodyList = model.bodies;
    look->tiersList = model.WheelAnchors();
    look->matList = RivalPaints();
    return look;
}

Ref<merge::EnemyRank> AddRivalRank(SceneObject& sign) {
    const auto people = Configs::Load<Velloc::FakeLeaderboard::LeaderBoardData>("LeaderBoardData");
    const auto rank = sign.Add<merge::EnemyRank>();
    // The names come as one text with a name per line.
    for (const auto& name : Split(people->usernamesText, '\n')) rank->randomName.emplace_back(name);
    rank->randomCountry = people->countries;

    rank->countryImage = Picture(sign, "Flag", {.x = -76, .y = 32, .width = 54, .height = 38}, "flags/flag_0");
    rank->nameTxt =
        Label(sign, "Name", {.x = 34, .y = 32, .width = 148, .height = 46}, {.size = 38, .align = anchor::Left});
    rank->rankTxt = AddRankPill(sign, kWhite);
    return rank;
}

void AddOvertakes(SceneObject& parent, Ref<merge::CarControl> car, SceneObject& lane) {
    SceneObject& overtakes = parent.AddChild("Overtakes");
    const auto manager = overtakes.Add<merge::EnemyEventManagerB>();
    manager->carControl = car;
    manager->zPos = kRivalPassedZ;
    for (const float x : kLaneXs) manager->spawnPoints.emplace_back(overtakes.AddChild("Spawn", {x, 0, kRivalSpawnZ}));
    // It is caught quickly, lingers where its name can be read, and is then left behind.
    manager->animCurves = {{{0, 0}, {0.32f, 0.79f}, {0.78f, 0.86f}, {1, 1}}};
    // The rival waits at the passed position, behind the camera, so it isn't seen before its first
    // overtaking. It must exist before `MakeRival` and `AddSigns` run.
    manager->enemyCarTransform = overtakes.AddChild("Rival", kForward * kRivalPassedZ);
    manager->_enemyEventEnemy = MakeRival(*manager->enemyCarTransform);
    AddSigns(manager, lane);
}

}  // namespace content
