/*
 * Keeps the player's rank in the preferences; `UpdateRank` leaves `rank` and the label alone until
 * the next `GetRank`.
 */
#include "merge/road/CarRank.h"

#include "engine/storage/Prefs.h"

namespace merge {

int CarRank::GetRank() {
    rank = Prefs::GetInt(PlayerRankKey);
    rankTxt->SetText(std::to_string(rank));
    return rank;
}

void CarRank::UpdateRank(int newRank) {
    Prefs::SetInt(PlayerRankKey, std::max(newRank, kBestRank));
    Prefs::Save();
}

}  // namespace merge
