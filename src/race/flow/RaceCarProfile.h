#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "race/Prelude.h"

namespace race {

class RaceCarController;

/// Who drives a car. The player is "YOU", with no flag and no icon.
struct RaceCarProfile {
    std::string name;
    SpritePtr flag;
    SpritePtr icon;
};

struct RaceEntrant {
    Ref<RaceCarController> car;
    RaceCarProfile profile;
};

/// Each car with its driver: the player, then the opponents in order.
using RaceProfiles = std::vector<RaceEntrant>;

/// A place, counted from 1, for each car.
using RacePlaces = std::map<Ref<RaceCarController>, int>;

}  // namespace race
