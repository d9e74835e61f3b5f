/*
 * Fills the rows that the win and lose screens share.
 */
#include "legacy/results/ResultScreenBase.h"

#include "legacy/race/cars/EnemyBuilder.h"

namespace legacy {

void ResultScreenBase::SetRankingList(int playerRank, const std::vector<Ref<EnemyBuilder>>& enemies) {
    // Place 1 is sibling index 0. The label is read back from the index, so it shows where the row
    // really stands.
    playerOrderObject->SetSiblingIndex(playerRank - 1);
    playerOrderObject->Child(1).Get<ui::Label>()->SetText(std::to_string(playerOrderObject->SiblingIndex() + 1));
    for (int row = 0; row < kOpponents; ++row) {
        // Both lists need an entry for each of the `kOpponents` rows, with the enemies in order of
        // place.
        const EnemyBuilder& enemy = *At(enemies, row);
        At(holders, row)->SetData(enemy.nameTxt->Text(), enemy.countryImage->GetSprite(), 0, nullptr);
    }
}

void ResultScreenBase::ShowTimes(float playerSeconds, float opponentSeconds) {
    youTimeTxt->SetText(fmt::format("{:.2f} S", playerSeconds));
    opponentTimeTxt->SetText(fmt::format("{:.2f} S", opponentSeconds));
}

}  // namespace legacy
