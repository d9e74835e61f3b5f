#pragma once

#include <vector>

#include "race/flow/RaceCarProfile.h"

namespace core {
struct AIConfig;
}

namespace race {

struct RaceConfig;

/// The car level of one opponent in a race. The first few are weaker than its top rival by a random amount.
int DrawOpponentLevel(const core::AIConfig& config, int raceLevel, int opponent);

/// Draws the opponents of one race, no two with the same name or icon.
class ProfileDraw {
public:
    explicit ProfileDraw(const RaceConfig& config);

    /// Throws once the names or the icons have run out.
    RaceCarProfile Next();

private:
    std::vector<std::string> _names;
    std::vector<SpritePtr> _icons;
    std::vector<SpritePtr> _flags;
};

}  // namespace race
