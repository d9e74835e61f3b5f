/*
 * Draws the random level and the random profile of an opponent. Levels are drawn independently,
 * while a ProfileDraw uses up its own copies of the names and icons.
 */
#include "race/flow/Opponents.h"

#include "core/assets/AIConfig.h"
#include "engine/math/Random.h"
#include "engine/platform/Error.h"
#include "race/flow/RaceConfig.h"

namespace race {
namespace {

// The list must not be empty. Erasing the entry is what prevents a second draw of it.
template <class T>
T TakeRandom(std::vector<T>& list) {
    const int index = Random::Range(0, Count(list));
    T taken = std::move(At(list, index));
    list.erase(list.begin() + index);
    return taken;
}

}  // namespace

int DrawOpponentLevel(const core::AIConfig& config, int raceLevel, int opponent) {
    const int topLevel = AtOrNearest(config.raceNpcLevels, raceLevel);
    // With an amount of 3, opponents 0 to 2 are weakened and 3 onwards keep the top level.
    if (opponent >= config.racePerformanceRandomDecreaseCarsAmount) return topLevel;
    // The upper bound is exclusive, hence the + 1.
    const int decrease =
        Random::Range(config.racePerformanceRandomDecreaseMin, config.racePerformanceRandomDecreaseMax + 1);
    // Subtracts as double, so the difference cannot overflow an int.
    return Saturate(static_cast<double>(topLevel) - decrease);
}

ProfileDraw::ProfileDraw(const RaceConfig& config)
    : _names(config.npcNames), _icons(config.npcIcons), _flags(config.npcFlags) {}

RaceCarProfile ProfileDraw::Next() {
    if (_names.empty() || _icons.empty()) throw Error("There are too few opponent names or icons");
    RaceCarProfile profile;
    profile.name = TakeRandom(_names);
    profile.icon = TakeRandom(_icons);
    // Flags stay in the list and may repeat.
    profile.flag = Random::Pick(_flags);
    return profile;
}

}  // namespace race
