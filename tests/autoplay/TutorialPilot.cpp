/*
 * Turns the state of the tutorial into single touches on the driver. One way follows the on-screen
 * hint blindly, the other reads the tiles and picks a move.
 */
#include "autoplay/TutorialPilot.h"

#include "autoplay/Boards.h"
#include "autoplay/Prelude.h"
#include "engine/scene/Scenes.h"
#include "tutorial/TuttorialController.h"
#include "tutorial/board/Item.h"
#include "tutorial/board/MergeGame.h"
#include "tutorial/board/Tile.h"

namespace autoplay {

using app::Driver;
using tutorial::TuttorialController;

void TutorialPilot::ObeyHint() {
    constexpr double kSweepSeconds = 1.4;
    const Ref<SceneObject> hint = Driver::Find("Hint");
    Vec2 from = hint->Position(), to = from;
    if (TuttorialController::Instance().counters == TuttorialController::DragAndDrop) {
        // The watcher never returns true, so the hint is followed for the full time while its
        // leftmost and rightmost x are kept. The drag then runs from left to right at the starting
        // height.
        const auto watch = [&] {
            from.x = std::min(from.x, hint->Position().x);
            to.x = std::max(to.x, hint->Position().x);
            return false;
        };
        _driver.RunUntil(watch, kSweepSeconds);
    }

    _driver.FingerDown(from);
    if (from != to)
        for (const float share : {0.5f, 1.0f}) _driver.FingerMove(Lerp(from, to, share));
    _driver.FingerUp();
}

void TutorialPilot::PlaySensibly() {
    const auto& tiles = Scenes::Find<TutorialGarage::MergeGame>()->tiles;
    const auto itemOn = [&](int tile) { return At(tiles, tile)->ItemObject; };
    for (int from = 0; from < Count(tiles); ++from)
        for (int to = 0; to < from; ++to)
            if (itemOn(from) && itemOn(to) && itemOn(from)->CanMergeWith(*itemOn(to)))
                return _driver.Drag(TileName(from), TileName(to));

    std::string target = "BoxButton";
    // Counting down lets the lowest unopened tile win: with boxes on tiles 5 and 2, the target
    // ends as tile 2.
    for (int tile = Count(tiles) - 1; tile >= 0; --tile)
        if (itemOn(tile) && !itemOn(tile)->IsOpened) target = TileName(tile);
    if (Driver::CanTap(target)) _driver.Tap(target);
}

}  // namespace autoplay
