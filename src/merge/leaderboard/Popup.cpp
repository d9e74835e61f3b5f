/*
 * Plays a rank change: it fills the list around the new rank, scales the pop-up in, then scrolls
 * the list while the player's counter runs to the new rank. At the end the player's separate row
 * vanishes and the matching row in the list, hidden until then, appears. ResetView comes before
 * Show, as it activates the object and centres the list.
 */
#include "merge/leaderboard/Popup.h"

#include "merge/leaderboard/Leaderboard.h"

namespace Velloc::FakeLeaderboard {
namespace {

/// Rows that show on each side of the player's.
constexpr int kNeighbours = 2;
constexpr float kMiddle = 0.5f;

}  // namespace

void Popup::ResetView() {
    Object().SetActive(true);
    popup->SetLocalScale(0);
    scrollView->SetHorizontalNormalizedPosition(kMiddle);
    scrollView->SetEnabled(false);
    contentRect->SetAnchoredPosition({});
}

void Popup::Show(int oldRank, int newRank, std::function<void()> onComplete) {
    title->SetText(data->popupTitle);
    const Ref<Item> targetRow = FillRows(oldRank, newRank);
    playerRankCounter->SetDuration(data->rankCounterAnimationDuration);

    popup->SetLocalScale(0);
    scrollView->SetEnabled(false);
    // This runs after Show has returned, so the row and the callback are captured by copy.
    ScaleTo(1, data->popupAppearDuration, [=, this] {
        scrollView->SetEnabled(true);
        playerRankCounter->SetCount(newRank);
        Scroll(newRank <= oldRank, targetRow, onComplete);
    });
}

void Popup::Hide() {
    if (!Object().IsActiveSelf()) return;
    ScaleTo(0, data->popupDisappearDuration, [this] { Object().SetActive(false); });
}

Ref<Item> Popup::FillRows(int oldRank, int newRank) {
    const bool isUp = newRank <= oldRank;
    // The target row must lie at the end that Scroll moves to. A rise puts it at index 2, or at 0
    // or 1 for ranks 1 and 2, which have fewer rivals above; a fall puts it third from last, so
    // the list needs at least three rows.
    const int target = isUp ? std::clamp(newRank - 1, 0, kNeighbours) : Count(allLeaders) - 1 - kNeighbours;
    for (int i = 0; i < Count(allLeaders); ++i) {
        Item& row = *At(allLeaders, i);
        // With 20 rows and a fall to 7050, the target is 17, so row 0 gets 7033 and row 19 gets
        // 7052. A fall to 10 gives row 0 the rank -7, and the rows before row 8 are hidden.
        const int rank = Saturate(static_cast<double>(newRank) - target + i);
        row.Initialize(Leaderboard::Instance()->CreatePlayerInfo(), rank);
        // The row may have been the player's last time. Nobody ranks above first.
        row.SetIconColor(kWhite);
        rank >= 1 ? row.ShowContent() : row.HideContent();
    }

    const PlayerInfo player{.Country = isUp ? data->rankUpSprite : data->rankDownSprite, .Username = data->playerName};
    const Color color = isUp ? data->rankUpColor : data->rankDownColor;
    playerItemContainer->SetActive(true);
    playerItem->Initialize(player, oldRank);
    playerItem->SetIconColor(color);

    const Ref<Item> targetRow = At(allLeaders, target);
    targetRow->Initialize(player, newRank);
    targetRow->SetIconColor(color);
    // Leaves a gap in the list until the scroll lands, so the player isn't shown twice.
    targetRow->HideContent();
    return targetRow;
}

void Popup::Scroll(bool isUp, Ref<Item> targetRow, std::function<void()> onComplete) {
    const auto update = [this](float position) { scrollView->SetVerticalNormalizedPosition(position); };
    const auto land = [=, this] {
        playerItemContainer->SetActive(false);
        targetRow->ShowContent();
        if (onComplete) onComplete();
    };
    // The end position, 1 for a rise and 0 for a fall, has to agree with the target index chosen
    // in FillRows.
    TwAnimation::Value(*this, update, land, kMiddle, isUp ? 1 : 0, data->rankCounterAnimationDuration);
}

// `then` must not be empty: with no duration it is called unchecked, before this returns.
void Popup::ScaleTo(float scale, float duration, std::function<void()> then) {
    const auto update = [this](float value) { popup->SetLocalScale(value); };
    if (duration > 0) return TwAnimation::Value(*this, update, std::move(then), popup->LocalScale().x, scale, duration);
    update(scale);
    then();
}

}  // namespace Velloc::FakeLeaderboard
