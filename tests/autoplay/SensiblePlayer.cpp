/*
 * Plays as a person who wants to get on would, one small step per Move, chosen from what the
 * screen and the records show at that moment. A move shops if a shop is open, otherwise clears the
 * way to the board, and works on the board once it is free. TryTap and TryDrag report false
 * without touching anything when their target can't be reached, so each choice can fall through to
 * the next. ReturnToBoard repeats the clearing part until nothing is in the way.
 */
#include "autoplay/SensiblePlayer.h"

#include "autoplay/Boards.h"
#include "autoplay/Prelude.h"
#include "core/DataManager.h"
#include "core/assets/RaceButtonSO.h"
#include "engine/config/Configs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Queries.h"
#include "merge/board/MergeGame.h"
#include "merge/economy/Prices.h"
#include "race/flow/RaceController.h"
#include "services/remote/ABTestManager.h"

namespace autoplay {
namespace {

using app::BoardItem;
using app::Driver;

/// What closes each thing that can lie over the board.
constexpr const char* kWaysOut[] = {
    "CarLevelUp_PopUp/Claim",
    "TileUnlock_PopUp/Claim",
    "GarageUnlock_PopUp/Claim",
    "RateUs_PopUp/NoThanks",
    "NewTile_PopUp/Close",
    "BetterCar_PopUp/Close",
    "ToughOpponent_PopUp/Close",
    "MaxSpeedInfo",
    "HandlingInfo",
    "StabilityInfo",
    "SettingsCanvas/Close",
    "UpgradePanel/Close",
    "GarageCanvas/Close",
    "SkipItsMissing_PopUp/Close",
};
// All of these must take a tap before the board counts as free, so a pop-up that covers just one
// of them is noticed.
constexpr const char* kMainControls[] = {"BoxButton", "UpgradeOpenButton", "MainRaceButton", "GarageButton",
                                         "Bin",       "SettingsOpenButton"};
constexpr const char* kPaint = "garage_azur_blue";
constexpr double kLongestWayBack = 240;

// The index is the number of steps already bought. In a list of 5 prices, index 5 is past the end:
// there is nothing left to buy, whatever the player has.
bool CanAffordEntry(const char* priceList, int index) {
    const std::vector<int>& prices = Configs::Load<core::IntListSO>(priceList)->intList;
    return index < Count(prices) && merge::CanAfford(At(prices, index));
}

bool CanMerge(const BoardItem& a, const BoardItem& b) {
    return a.tile != b.tile && a.isOpened && b.isOpened && a.type == b.type && a.level == b.level &&
           a.level < core::ItemData::kMaxLevel;
}

/// What to throw away: a part that the boxes have outgrown, or else the lowest of the kind that least needs more.
std::optional<BoardItem> Spare(app::Board board) {
    const auto best = [](const BoardItem& item) { return core::CurrentItems()->GetHighestItemLevelByType(item.type); };
    // Drops the best parts of each kind from the candidates, so the car can't get worse by what is
    // thrown away. The board is a copy, so the caller's stays whole.
    std::erase_if(board, [&](const BoardItem& item) { return item.level >= best(item); });
    if (board.empty()) return {};
    return std::ranges::min(board, {}, [&](const BoardItem& item) {
        // Tuples compare from the left, and false sorts before true. With boxes at level 3, a part
        // of level 2 goes before one of level 4. If none is below the boxes, a kind whose best is
        // 8 gives -8 and goes before one whose best is 5. The lowest level of that kind is taken.
        return std::tuple(item.level >= core::CurrentUIData()->boxLevel, -best(item), item.type, item.level);
    });
}

}  // namespace

void SensiblePlayer::Move() {
    // Shopping comes first because HeadForBoard would close the open shop.
    if (Scenes::CurrentName() == "GameScene" && Shop()) return;
    if (!HeadForBoard()) PlayBoard();
}

void SensiblePlayer::ReturnToBoard() {
    // Counted in real time, since the game's own time can stand still under an advert.
    const double deadline = Time::RealNow() + kLongestWayBack;
    while (HeadForBoard()) {
        // The step itself is taken in the loop's condition; the body only watches the deadline.
        if (Time::RealNow() < deadline) continue;
        const Ref<SceneObject> hit = ui::HitTest({kScreenWidth / 2, kScreenHeight / 4});
        throw Error("Stuck in {}, where a touch hits {}", Scenes::CurrentName(), hit ? hit->Path() : "nothing");
    }
}

bool SensiblePlayer::IsBoardFree() {
    // The scene is checked before the board is looked up, and the controls last.
    return Scenes::CurrentName() == "GameScene" && merge::MergeGame::Find()->AreItemsLoaded() &&
           std::ranges::all_of(kMainControls, Driver::CanTap);
}

/// One move towards a free board; false when it is free already.
bool SensiblePlayer::HeadForBoard() {
    constexpr double kRewardSeconds = 2.1;
    const std::string scene = Scenes::CurrentName();
    if (Driver::IsVisible("AdvertCard")) {
        // Gives the advert 2.1 seconds to go away by itself and tries its Close only after that.
        if (!_driver.RunUntil([] { return !Driver::IsVisible("AdvertCard"); }, kRewardSeconds))
            TryTap("AdvertCard/Close");
    } else if (Driver::IsVisible("DebugMenu")) {
        // If the menu can't be closed yet, a frame passes, so the caller's loop doesn't spin in
        // place.
        if (!TryTap("DebugMenu/Close")) _driver.Step();
    } else if (scene == "TutorialScene") {
        PlayTutorial();
    } else if (scene == "RaceScene") {
        PlayRace();
    } else if (IsBoardFree()) {
        return false;
    } else if (std::ranges::none_of(kWaysOut, [this](const char* name) { return TryTap(name); })) {
        // Reached when no way out could be tapped. The search stops at the first that can, so one
        // move closes one thing at most.
        _driver.Wait(0.2);
    }
    return true;
}

void SensiblePlayer::PlayTutorial() {
    if (Driver::IsVisible("Hint")) {
        _tutorialPilot.ObeyHint();
    } else if (!core::CurrentLevel().isTuttorialPlayed && Driver::IsVisible("BoxButton")) {
        _tutorialPilot.PlaySensibly();
    }
    // Waits at least 0.1 seconds even when `pause` is 0, so that time moves on while there is no
    // hint to obey.
    _driver.Wait(std::max(pause, 0.1));
}

void SensiblePlayer::PlayRace() {
    constexpr double kStretchSeconds = 3;
    if (TryTap("NosPanel/NoThanks") || TryTap("RaceWinCanvas/Claim")) return;
    // A place of 0 means that the car hasn't finished yet. Before the start and after the finish
    // there is nothing to drive, so time just passes.
    if (!race::RaceController::Instance()->HasStarted() || app::RacePilot::Place() != 0) return _driver.Wait(0.2);

    // Drives for three seconds at most, so that the caller gets its turn several times in a race.
    const double end = Time::RealNow() + kStretchSeconds;
    _racePilot.DriveUntil([end] { return app::RacePilot::Place() != 0 || Time::RealNow() >= end; });
    // Remembers the car that lost: after a defeat at level 12, IsReadyToRace waits for level 13.
    if (app::RacePilot::Place() > 1) _carLevelOfLastDefeat = core::CurrentItems()->GetCarLevel();
}

/// Buys in whichever shop is open; false when there is nothing to buy there.
bool SensiblePlayer::Shop() {
    if (Driver::IsVisible("UpgradePanel")) {
        // With nothing to buy the answer is false, and the same move goes on to close the panel.
        const std::optional<std::string> card = UpgradeToBuy();
        return card && TryTap(*card + "/Buy");
    }
    if (Driver::IsVisible("GarageCanvas"))
        return WantsPaint() && (TryTap(std::string(kPaint) + "/Buy") || TryTap("ColorTab"));
    return TileToBuy() && TryTap("NewTile_PopUp/Buy");
}

void SensiblePlayer::PlayBoard() {
    // The order sets the priorities: purchases, then a race, then opening and merging parts, then
    // a new box. Whatever succeeds ends the move, as the board read below would be out of date
    // after it.
    if (UpgradeToBuy() && TryTap("UpgradeOpenButton")) return;
    if (const auto tile = TileToBuy(); tile && TryTap(*tile)) return;
    if (WantsPaint() && TryTap("GarageButton")) return;
    if (isKeenToRace && IsReadyToRace() && TryTap("MainRaceButton")) return;

    const app::Board board = SavedBoard();
    for (const BoardItem& item : board) {
        if (!item.isOpened && TryTap(TileName(item.tile))) return;
        // Looks for a twin on another tile and drags it onto this one. Parts at the top level have
        // none, since CanMerge turns them down.
        for (const BoardItem& twin : board)
            if (CanMerge(item, twin) && TryDrag(TileName(twin.tile), TileName(item.tile))) return;
    }

    // A box needs an empty tile to land on, so the button is tapped only when there is one.
    if (merge::MergeGame::Find()->GetEmptyTile()) {
        _driver.Tap("BoxButton");
        return _driver.Wait(pause / 2);
    }
    // The board is full and nothing merges, so a part has to go. If none can be spared or the bin
    // can't be reached, half a second passes instead.
    const std::optional<BoardItem> spare = Spare(board);
    if (!spare || !TryDrag(TileName(spare->tile), "Bin")) _driver.Wait(0.5);
}

std::optional<std::string> SensiblePlayer::UpgradeToBuy() {
    const auto levels = core::CurrentUIData();
    // The box needs more than money: its requirement must be met, which an empty answer says.
    // Otherwise the choice moves on to income and then to taps.
    if (CanAffordEntry("BoxPrices", levels->boxLevel) &&
        merge::BoxRequirement(*core::CurrentItems(), levels->boxLevel).empty())
        return "BoxUpgrade";
    if (CanAffordEntry("IncomePrices", levels->incomeMultipler)) return "IncomeUpgrade";
    if (CanAffordEntry("TapPrices", levels->clickMultipler)) return "ClickUpgrade";
    return {};
}

std::optional<std::string> SensiblePlayer::TileToBuy() {
    const auto tiles = core::CurrentTiles();
    // Tiles are bought in order, so the next one follows the free and the bought ones. If that
    // index isn't below activeTile, no locked tile is on the board. The first purchase is priced
    // by entry 0.
    const int firstLocked = core::TilesData::kFreeTiles + tiles->buyedTile;
    if (firstLocked >= tiles->activeTile || !CanAffordEntry("TilePrices", tiles->buyedTile)) return {};
    return TileName(firstLocked);
}

bool SensiblePlayer::WantsPaint() {
    const auto& remote = services::ABTestManager::Instance();
    const auto car = core::CurrentCar();
    // Turns false for good once the car has the color at index 1, so the paint isn't sought twice.
    return car->winedRaceCount >= remote.garageUnlockLevel && !car->CheckColorListHasIndex(1) &&
           core::CurrentMoney()->CheckMoney(remote.garageAzureBlue);
}

bool SensiblePlayer::IsReadyToRace() const {
    const int level = core::CurrentItems()->GetCarLevel();
    const int topRival =
        Configs::Load<core::RaceButtonSO>("RaceButtons")->GetTopRivals(core::CurrentCar()->winedRaceCount);
    return level >= topRival && level > _carLevelOfLastDefeat;
}

bool SensiblePlayer::TryTap(const std::string& name) {
    if (!Driver::CanTap(name)) return false;
    _driver.Tap(name);
    _driver.Wait(pause);
    return true;
}

bool SensiblePlayer::TryDrag(const std::string& from, const std::string& to) {
    // Both ends are checked before the finger goes down, so a drag isn't begun that has nowhere to
    // end.
    if (!Driver::CanTap(from) || !Driver::CanTap(to)) return false;
    _driver.Drag(from, to);
    _driver.Wait(pause);
    return true;
}

}  // namespace autoplay
