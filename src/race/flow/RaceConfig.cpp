/*
 * Rejects a loaded config whose opponent lists are too short to fill a grid.
 */
#include "race/flow/RaceConfig.h"

#include "engine/platform/Error.h"

namespace race {

void RaceConfig::OnLoaded() {
    if (Count(npcNames) < kOpponentCount) throw Error("npcNames: needs at least {} entries", kOpponentCount);
    if (Count(npcIcons) < kOpponentCount) throw Error("npcIcons: needs at least {} entries", kOpponentCount);
    // One flag is enough, since only names and icons must differ.
    if (npcFlags.empty()) throw Error("npcFlags: needs at least one entry");
}

}  // namespace race
