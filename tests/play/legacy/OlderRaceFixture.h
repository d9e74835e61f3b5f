#pragma once

#include <vector>

#include "content/scenes/legacy/race/Course.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "legacy/race/cars/EnemyCarVantor.h"
#include "legacy/race/cars/PlayerCarVantor.h"
#include "legacy/race/flow/RaceManagerVantor.h"
#include "play/PlayTest.h"

/// Plays the older race in "LegacyScene".
class OlderRaceFixture : public PlayTest {
protected:
    using Vec3 = engine::Vec3;
    template <class T>
    using Ref = engine::Ref<T>;

    /// Where the finger comes down, and how far from there the joystick is at full lock.
    static constexpr engine::Vec2 kFinger{540, 700};
    static constexpr float kFullLock = 160;

    OlderRaceFixture() { options.scene = "LegacyScene"; }

    /// From the board to the offer of NOS: by the button, unless a difficulty is given.
    void Enter(std::optional<legacy::RaceDificulties> difficulty = {});
    /// Declines the offer, and runs to the first frame of the race.
    void RunToTheStart();
    /// A new game, up to the start of a race in which the rivals stay on the grid.
    void StartAlone();
    /// Holds the screen, steering for `side`, until `isDone`.
    void DriveUntil(const std::function<bool()>& isDone, float side = 0);
    /// Takes a run at the first piece of that name, and drives until `isDone`.
    void DriveAt(const std::string& piece, const std::function<bool()>& isDone);
    /// From the finish line back to the board.
    void Claim();

    std::vector<Ref<legacy::EnemyCarVantor>> Rivals() const;
    /// Stands a car on the road.
    void Put(legacy::CarBase& car, float distance, float side = 0) const;
    float DistanceOf(const engine::SceneObject& object) const { return -OnMap(object).z; }
    /// To the right of the middle of the road.
    float SideOf(const engine::SceneObject& object) const;
    float PlayerSpeed() const { return glm::length(player->motorRigidBody->velocity); }

    Ref<legacy::RaceManagerVantor> manager;
    Ref<legacy::PlayerCarVantor> player;

private:
    Vec3 OnMap(const engine::SceneObject& object) const { return object.Position() - manager->Object().Position(); }
};
