/*
 * Fills in the sign over a rival, with a fresh name and flag at each `SetRank`.
 */
#include "merge/road/EnemyRank.h"

#include "merge/road/CarRank.h"

namespace merge {

void EnemyRank::OnStart() {
    constexpr int kRacerLead = 150;
    // A player at 1000 meets a racer at 850.
    if (isRace) SetRank(CarRank::Instance().GetRank() - kRacerLead);
}

void EnemyRank::SetRank(int newRank) {
    rank = std::max(newRank, CarRank::kBestRank);
    rankTxt->SetText(std::to_string(rank));
    nameTxt->SetText(Random::Pick(randomName));
    countryImage->SetSprite(Random::Pick(randomCountry));
}

}  // namespace merge
