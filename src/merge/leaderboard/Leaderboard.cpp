/*
 * Keeps the player's rank in the preferences and plays each change in a pop-up. Moves up and down
 * work out the new rank and pass through Show, which saves it before the animation. ShowPopup then
 * readies the view, waits a frame and starts it.
 */
#include "merge/leaderboard/Leaderboard.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "merge/leaderboard/Popup.h"

namespace Velloc::FakeLeaderboard {
namespace {

void SaveRank(int rank) {
    Prefs::SetInt(Leaderboard::PlayerRankKey, rank);
    Prefs::Save();
}

}  // namespace

void Leaderboard::OnCreate() {
    // A second leaderboard removes itself here, before it can touch the saved rank.
    if (_instance) return Object().Destroy();
    _instance = this;
    if (!Prefs::HasKey(PlayerRankKey)) ResetRank();
}

void Leaderboard::OnUpdate() {
    constexpr int kDebugDrop = 50;
    if (Input::WasKeyPressed(Key::P)) ShowRankDown(kDebugDrop);
    if (Input::WasKeyPressed(Key::L)) Hide();
    if (Input::WasKeyPressed(Key::B)) {
        Prefs::DeleteKey(PlayerRankKey);
        Log::Info("Deleted Key");
    }
}

int Leaderboard::GetRank() const {
    return Prefs::GetInt(PlayerRankKey);
}

void Leaderboard::ResetRank() {
    SaveRank(kFirstRank);
}

int Leaderboard::ShowRankUp(int rankUp, std::function<void()> onComplete) {
    return ShowRankMovedBy(-static_cast<double>(rankUp), std::move(onComplete));
}

int Leaderboard::ShowRankDown(int rankDown, std::function<void()> onComplete) {
    return ShowRankMovedBy(rankDown, std::move(onComplete));
}

// The sum is made in double and then brought into int range, so a huge step cannot overflow. From
// 7000, 50 places down gives 7050; from 30, 50 places up gives -20, which is raised to 1.
int Leaderboard::ShowRankMovedBy(double places, std::function<void()> onComplete) {
    const int newRank = std::max(Saturate(GetRank() + places), 1);
    // The old rank is read before Show stores the new one over it.
    Show(GetRank(), newRank, std::move(onComplete));
    return newRank;
}

void Leaderboard::ShowSameRank() {
    Show(GetRank(), GetRank());
}

void Leaderboard::Show(int oldRankPosition, int newRankPosition, std::function<void()> onComplete) {
    // Saved first, so the new rank stands even if the pop-up is closed early.
    SaveRank(newRankPosition);
    ShowPopup(oldRankPosition, newRankPosition, std::move(onComplete));
}

void Leaderboard::Hide(const std::function<void()>& /*onComplete*/) {
    if (_popup) _popup->Hide();
}

Routine Leaderboard::ShowPopup(int oldRank, int newRank, std::function<void()> onComplete) {
    _popup = Scenes::Find<Popup>(Search::IncludeInactive);
    if (!_popup) _popup = leaderBoardPopup.Instantiate();
    _popup->ResetView();
    co_await NextFrame();
    // Tested again because the pop-up may have gone during the frame's wait.
    if (_popup) _popup->Show(oldRank, newRank, std::move(onComplete));
}

}  // namespace Velloc::FakeLeaderboard
