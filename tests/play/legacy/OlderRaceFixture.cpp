/*
 * Takes the player's part in the older race: opens a race, answers the offer, steers with a finger
 * and claims the result. Enter must come first, since it finds `manager` and `player`, which the
 * steering, measuring and placing methods then read. Distances run along negative z, measured from
 * the manager's own position.
 */
#include "play/legacy/OlderRaceFixture.h"

#include "legacy/race/flow/RaceBuilder.h"

using namespace engine;
using namespace legacy;
namespace course = content::course;

void OlderRaceFixture::Enter(std::optional<RaceDificulties> difficulty) {
    if (difficulty) {
        RaceBuilder::Instance().BuildRace(*difficulty);
    } else {
        Tap("LegacyRaceButton");
    }
    if (!RunUntil([] { return CanTap("NosPanel/NoThanks"); }, 3)) throw Error("The offer did not come");
    manager = Scenes::Find<RaceManagerVantor>();
    player = Scenes::Find<PlayerCarVantor>();
}

void OlderRaceFixture::RunToTheStart() {
    Tap("NosPanel/NoThanks");
    if (!RunUntil([this] { return manager->raceStarted; }, 9)) throw Error("The race did not start");
}

void OlderRaceFixture::StartAlone() {
    Start({});
    Enter();
    RunToTheStart();
    Step();
    for (const auto& rival : Rivals()) rival->StopCar();
    Put(*player, course::kStartLine + 10);
}

void OlderRaceFixture::DriveUntil(const std::function<bool()>& isDone, float side) {
    FingerDown(kFinger);
    for (int frame = 0; !isDone(); ++frame) {
        if (frame > 60 * framesPerSecond) throw Error("Still driving, at {}", DistanceOf(player->Object()));
        // Being 1.5 units off the wanted side gives full lock, and less in proportion. With `side`
        // 0 and the car at 0.75, lock is -0.5, so the finger sits 80 to the left of kFinger.
        const float lock = std::clamp((side - SideOf(player->Object())) / 1.5f, -1.0f, 1.0f);
        FingerMove(kFinger + Vec2(lock * kFullLock, 0));
    }
    FingerUp();
}

void OlderRaceFixture::DriveAt(const std::string& piece, const std::function<bool()>& isDone) {
    const SceneObject& target = *manager->Object().Find(piece);
    Put(*player, DistanceOf(target) - 45, SideOf(target));
    player->currentSpeed = player->maxSpeed;
    DriveUntil(isDone, SideOf(target));
}

void OlderRaceFixture::Claim() {
    WaitFor("RaceWinCanvas/Claim");
    Tap("RaceWinCanvas/Claim");
    WaitFor("BoxButton");
    Wait(1);
}

std::vector<engine::Ref<EnemyCarVantor>> OlderRaceFixture::Rivals() const {
    std::vector<Ref<EnemyCarVantor>> rivals;
    for (const auto& car : manager->allCars)
        if (!car->isPlayer) rivals.push_back(car.As<EnemyCarVantor>());
    return rivals;
}

void OlderRaceFixture::Put(CarBase& car, float distance, float side) const {
    const Vec3 place = manager->Object().Position() + course::SampleAt(distance).Offset({side, 0.5f, 0});
    // The rigid body's object and the car's own are both moved, and the body is brought to rest.
    // `currentSpeed` is untouched, so a caller who needs a certain speed sets it after this call.
    car.motorRigidBody->Object().SetPosition(place);
    car.motorRigidBody->velocity = {};
    car.Object().SetPosition(place);
}

float OlderRaceFixture::SideOf(const SceneObject& object) const {
    const SplineSample road = course::SampleAt(DistanceOf(object));
    // The offset from the road's middle at the same distance, projected on the road's right; it is
    // negative on the left.
    return glm::dot(OnMap(object) - road.position, road.right);
}
