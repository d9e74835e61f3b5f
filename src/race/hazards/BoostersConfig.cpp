/*
 * Fails the load unless both boosters that BoostersController looks up by fixed id exist.
 */
#include "race/hazards/BoostersConfig.h"

#include "race/track/FindById.h"

namespace race {

void BoostersConfig::OnLoaded() {
    for (const char* id : {kStartBoostId, kCrashBoostId})
        if (!FindById(boostersConfigs, id)) throw Error("boostersConfigs: there is no booster \"{}\"", id);
}

}  // namespace race
