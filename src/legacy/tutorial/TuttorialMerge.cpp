/*
 * Fills a gauge by tens, on a timer in OnUpdate or by taps through FillSpeedUp. At 100 Fill resets
 * it, puts a box on the first empty tile and looks again whether any tile is empty. With none
 * empty, or while paused, both ways of filling are held.
 */
#include "legacy/tutorial/TuttorialMerge.h"

#include "engine/tween/Tween.h"
#include "merge/board/Tile.h"

namespace legacy {
namespace {

constexpr int kGaugeTweenId = 0;
constexpr float kFull = 100;
constexpr float kStep = 10;

bool IsEmpty(Ref<merge::Tile> tile) {
    return tile->IsEmpty();
}

}  // namespace

void TuttorialMerge::OnUpdate() {
    if (isFillActive && Time::Now() >= nextFill) Fill();
}

void TuttorialMerge::OnDestroy() {
    tween::KillAll();
}

void TuttorialMerge::Fill() {
    // The flag is refreshed only beyond this return, so once the tiles are full, EmptyTileChecker
    // has to be called from elsewhere before filling goes on.
    if (!isAnyTileEmpty || isPausedFilling) return;
    fillCounter += kStep;
    countdown -= kStep;
    countdownTxt->SetText(fmt::format("{}", countdown / kStep));
    if (fillCounter >= kFull) {
        ResetFillData();
        AddNewItem(true);
    }
    // After a drop the counter is already back at 0, so it is the second test that holds.
    if (fillCounter >= kFull || fillCounter <= 0) EmptyTileChecker();
    MoveGauge(1);
    // Taps come through here too, so each one also puts off the next automatic step.
    nextFill = static_cast<float>(Time::Now()) + fillSecond / fillRate;
}

void TuttorialMerge::FillSpeedUp() {
    Fill();
    // Fill has just started a one-second move; it is replaced by a quick one to the same level.
    tween::Kill(kGaugeTweenId);
    MoveGauge(0.1f);
}

void TuttorialMerge::MoveGauge(float seconds) {
    tween::Fill(tapFillImage, fillCounter / kFull, seconds).Id(kGaugeTweenId);
}

void TuttorialMerge::ResetFillData() {
    fillCounter = 0;
    countdown = kFull;
    countdownTxt->SetText("10");
    tapFillImage->SetFillAmount(0);
}

void TuttorialMerge::EmptyTileChecker() {
    isAnyTileEmpty = std::ranges::any_of(tiles, IsEmpty);
}

void TuttorialMerge::AddNewItem(bool isOtherBoxEnabled) {
    const auto tile = std::ranges::find_if(tiles, IsEmpty);
    if (isOtherBoxEnabled && tile != tiles.end()) CreateBox(packageCounter == 0 ? 1 : 0, **tile);
}

void TuttorialMerge::OpenTutorialBlueBox() {
    // Makes the ordinary box without looking whether a tile is empty, and needs at least six
    // tiles.
    for (int tile = 1; tile <= 5; ++tile) CreateBox(0, *At(tiles, tile));
}

void TuttorialMerge::FillAllTiles() {
    for (int tile = 0; tile < Count(tiles); ++tile) AddNewItem(false);
}

void TuttorialMerge::CreateBox(int package, const merge::Tile& tile) {
    SceneObject& parent = Object().Child(0).Child(7).Child(0);
    At(packages, package).Instantiate(tile.Object().Position(), {}, parent)->SetLocalScale(1);
    ++packageCounter;
}

void TuttorialMerge::DeleteModeButton() {
    isDeleteModOpen = !isDeleteModOpen;
    isPausedFilling = !isPausedFilling;
    deleteButtonImage->SetSprite(isDeleteModOpen ? deleteButtonSprite : deleteButtonDefaultImage);
    tween::Scale(deleteButtonImage, isDeleteModOpen ? 1.6f : 1.2f, 0.2f);
}

}  // namespace legacy
