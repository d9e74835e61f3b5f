/*
 * Compares what the running game shows with what its records hold, and throws at the first
 * mismatch. Some checks look at a single moment, while CheckStep and CheckOutcome set an earlier
 * snapshot against a later one. CheckStep is handed both, but CheckOutcome takes the later one
 * itself, so it belongs after the new start. The two checks of things at rest expect the main
 * screen to be up and still, as they use the board and the car directly.
 */
#include "autoplay/Invariants.h"

#include <cmath>
#include <regex>

#include "app/Driver.h"
#include "autoplay/Boards.h"
#include "autoplay/Prelude.h"
#include "core/DataManager.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Queries.h"
#include "merge/board/Item.h"
#include "merge/board/MergeGame.h"
#include "merge/board/Tile.h"
#include "merge/garage/CarControl.h"
#include "race/flow/RaceInitializerNorvale.h"
#include "race/hud/RacePrize.h"
#include "race/hud/RaceWinCanvas.h"
#include "services/remote/ABTestManager.h"

namespace autoplay {
namespace {

// One test covers nine components and the rotation, because a NaN or an infinity survives the
// addition: infinity plus minus infinity gives NaN, which isn't finite either.
bool IsFinite(const SceneObject& object) {
    const Vec3 sum = object.LocalPosition() + object.LocalScale();
    return std::isfinite(sum.x + sum.y + sum.z + glm::length(object.LocalRotation()));
}

// The two plain searches spare most labels the slower regex. The regex then wants the letters to
// stand alone, apart from one unit letter: "infK" and "$nan" match, but "info" doesn't, as a
// letter follows "inf", nor does "banana".
bool ReadsAsNoNumber(const std::string& text) {
    static const std::regex noNumber(R"((^|[^A-Za-z])(nan|inf)[kKMBT]?($|[^A-Za-z]))");
    return (text.find("nan") != text.npos || text.find("inf") != text.npos) && std::regex_search(text, noNumber);
}

void CheckNumbersIn(const SceneObject& object) {
    // The walk ends at an inactive object, so whatever hangs below it goes unchecked too.
    if (!object.IsActiveSelf()) return;
    if (!IsFinite(object)) throw Error("The transform of {} is not finite", object.Path());
    if (const auto text = ui::TextOf(object); text && ReadsAsNoNumber(*text))
        throw Error("{} reads \"{}\"", object.Path(), *text);
    for (int i = 0; i < object.ChildCount(); ++i) CheckNumbersIn(object.Child(i));
}

void CheckBoard() {
    // The scene is asked first, since the game board is looked up only in the main scene. Until
    // the items are loaded there is nothing to compare.
    if (Scenes::CurrentName() != "GameScene" || !merge::MergeGame::Find()->AreItemsLoaded()) return;
    const app::Board shown = ShownBoard();
    app::Board saved = SavedBoard();
    // In a damaged save, an item may be waiting for its tile.
    std::erase_if(saved, [](const app::BoardItem& item) { return item.tile >= core::CurrentTiles()->activeTile; });
    // With 6 active tiles, a saved item on tile 6 has been left out by now, while one on tile 5
    // must be on screen.
    if (shown != saved) throw Error("The board shows [{}], but [{}] is saved", Describe(shown), Describe(saved));
}

}  // namespace

void CheckRules() {
    if (core::CurrentMoney()->Coin < 0) throw Error("The player has {} coins", core::CurrentMoney()->Coin);
    if (Time::Scale() != 1 && !app::Driver::IsVisible("AdvertCard"))
        throw Error("The time scale is {} with no advert up", Time::Scale());
    CheckBoard();
}

// The subtraction is floored at zero. Two bought tiles on a board one larger than kFreeTiles leave
// 1 unseen, and a board that shows more than was paid for leaves 0.
Progress Progress::Current() {
    const auto tiles = core::CurrentTiles();
    return {.carLevel = core::CurrentItems()->GetCarLevel(),
            .wins = core::CurrentCar()->winedRaceCount,
            .unseenTiles = std::max(core::TilesData::kFreeTiles + tiles->buyedTile - tiles->activeTile, 0)};
}

// Standing still is fine for each value. The car may rise by several levels at once, but wins by
// one only: 4 may stay 4 or become 5, while 3 and 6 both throw.
void CheckStep(const Progress& before, const Progress& after) {
    if (after.carLevel < before.carLevel) throw Error("The car fell from level {}", before.carLevel);
    if (after.wins < before.wins || after.wins > before.wins + 1)
        throw Error("{} wins became {}", before.wins, after.wins);
    // Only a rise counts, so tiles that were unseen in `before` already don't throw again.
    if (after.unseenTiles > before.unseenTiles) throw Error("A tile was sold that is not on the board");
}

RaceOutcome RaceOutcome::Current() {
    const auto tiles = core::CurrentTiles();
    RaceOutcome outcome{.coins = core::CurrentMoney()->Coin,
                        .wins = core::CurrentCar()->winedRaceCount,
                        .mission = core::CurrentLevel().Race,
                        .replays = core::CurrentLevel().ReplayAmount,
                        .playedRaces = race::RaceInitializerNorvale::PlayedRaceAmount(),
                        .tiles = tiles->activeTile,
                        .lockedTiles = tiles->notOpenedTile,
                        .tileCap = services::ABTestManager::Instance().max_tile_amount};
    // Without a result screen isWin and prize keep their defaults, so a snapshot taken on the main
    // screen speaks for the records alone.
    if (const auto result = Scenes::Find<race::RaceWinCanvas>()) {
        const int place = result->playerFinishPosition;
        outcome.isWin = race::IsWin(place);
        outcome.prize = race::IsPaid(place) ? result->CalculatePrizeMoney() : 0;
    }
    return outcome;
}

void CheckOutcome(const RaceOutcome& before, bool isClaimed, std::int64_t coinsAtEnd) {
    const RaceOutcome found = RaceOutcome::Current();
    // Starts from the old records and moves them on by what a claim brings. Say 1000 coins, a
    // prize of 200 and 1210 coins at the end. Finding 1205 gives max(1200, 1205), which agrees.
    // Finding 1000 gives 1200, so the prize is missing. Finding 1400 gives 1210, so too much was
    // paid.
    RaceOutcome due = before;
    // Nothing is spent on the way, and idle income only adds: the saved coins are those of a moment before the end,
    // and after the tap when the race is counted.
    due.coins = isClaimed ? std::max(before.coins + before.prize, std::min(found.coins, coinsAtEnd))
                          : std::min(found.coins, coinsAtEnd);
    if (isClaimed) {
        // The bool counts as 1 or 0, so a loss leaves wins and mission as they were. It raises the
        // replays instead, from 2 to 3 for example, where a win sets them back to 0. The played
        // races rise either way.
        due.wins += before.isWin;
        due.mission += before.isWin;
        due.replays = before.isWin ? 0 : before.replays + 1;
        ++due.playedRaces;
        // The cap that the game applied when it kept the win, not the one of the start that found it.
        if (before.isWin && before.tiles < before.tileCap) {
            // The new tile arrives locked, so both counts go up together. With a cap of 12, a
            // board of 11 tiles grows to 12 and one of 12 stays.
            ++due.tiles;
            ++due.lockedTiles;
        }
    }
    // Used for the comparison as well as for the message. It leaves out isWin, prize and tileCap,
    // which may differ after a new start though nothing was lost.
    const auto describe = [](const RaceOutcome& outcome) {
        return fmt::format("{} coins, {} wins, mission {}, {} replays, {} races played, {} tiles ({} locked)",
                           outcome.coins, outcome.wins, outcome.mission, outcome.replays, outcome.playedRaces,
                           outcome.tiles, outcome.lockedTiles);
    };
    if (describe(found) != describe(due))
        throw Error("A {} {} with {} came back with {}, where {} was due", before.isWin ? "win" : "loss",
                    isClaimed ? "claimed" : "left unclaimed", describe(before), describe(found), describe(due));
}

void CheckNumbers() {
    for (const auto& root : Scenes::Roots()) CheckNumbersIn(*root);
}

void CheckBoardAtRest() {
    for (const auto& tile : merge::MergeGame::Find()->tiles) {
        // Empty tiles and parts still in their box are passed over; the rest of the loop is about
        // opened parts.
        const Ref<merge::Item> item = tile->ItemObject;
        if (!item || !item->IsOpened) continue;
        const SceneObject& part = item->Object();
        // Measured in x and y only, so depth doesn't matter. The parent is checked besides,
        // because a part can lie in the right place and still hang under another object.
        const float stray = glm::distance(Vec2(part.Position()), Vec2(tile->Object().Position()));
        if (part.Parent() != Ref<SceneObject>(tile->Object()) || stray > 2)
            throw Error("{} rests {} px from {}", part.Path(), stray, tile->Object().Name());
        // Tweens may end a hair off, so the limits leave some room: a scale from 0.98 to 1.02
        // passes.
        if (std::abs(part.LocalScale().x - 1) > 0.02f)
            throw Error("{} rests at the scale {}", part.Path(), part.LocalScale().x);
        if (std::abs(part.LocalRotation().z) > 0.01f) throw Error("{} rests askew", part.Path());
        if (item->_itemUnMergeable_IMG->Object().IsActiveSelf() || item->_itemImage->Alpha() < 0.99f)
            throw Error("{} stays dimmed", part.Path());
        if (!item->_itemImage->catchesHits) throw Error("{} takes no touches", part.Path());
    }
}

void CheckCarAtRest() {
    using core::ItemType;
    const auto items = core::CurrentItems();
    const merge::CarControl& car = *merge::CarControl::instance;
    // The first pair is spelled out because the list takes its element type from it; the braced
    // ones after it are converted to that type.
    for (const auto& [type, shown] : {std::pair(ItemType::Body, car.bodyLevel),
                                      {ItemType::Engine, car.engineLevel},
                                      {ItemType::Tires, car.tiersLevel}})
        if (const int best = items->GetHighestItemLevelByType(type); shown != best)
            throw Error("The car shows {} {}, but the best is {}", EnumName(type), shown, best);

    const std::string level = app::Driver::TextsOf("CarAttributes/CarLevel").at(0);
    if (level != fmt::format("Lv. {}", items->GetCarLevel()))
        throw Error("A car of level {} reads \"{}\"", items->GetCarLevel(), level);
}

}  // namespace autoplay
