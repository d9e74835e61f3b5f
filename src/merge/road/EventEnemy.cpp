/*
 * Draws body and tyre levels separately, so they may differ, and paints only the body that was
 * drawn.
 */
#include "merge/road/EventEnemy.h"

#include "merge/garage/CarParts.h"

namespace merge {

void EventEnemy::ChangeCarApperiance() {
    const int bodyLevel = Random::Range(1, Count(bodyList));
    car_parts::ShowOnly(bodyList, bodyLevel);
    car_parts::ShowTyres(tiersList, Random::Range(1, Count(bodyList)));
    car_parts::Paint(*At(bodyList, bodyLevel), Random::Pick(matList));
}

}  // namespace merge
