/*
 * Starts a player whose board is full of top-level parts, then races on demand and counts scene
 * objects, tweens and event listeners after each race. As the board stays the same, counts that
 * climb from one race to the next mean that something is being held on to. Race begins on the free
 * main screen that the constructor, or the race before, left behind.
 */
#include "autoplay/RaceMarathon.h"

#include "app/RacePilot.h"
#include "autoplay/SensiblePlayer.h"
#include "core/DataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace autoplay {
namespace {

constexpr double kCensusSeconds = 8;

// Counts the object itself and everything below it, inactive objects included.
int CountObjects(const SceneObject& object) {
    int count = 1;
    for (int i = 0; i < object.ChildCount(); ++i) count += CountObjects(object.Child(i));
    return count;
}

Census TakeCensus() {
    Census census{.tweens = tween::Count(), .listeners = EventBase::TotalListeners()};
    for (const auto& root : Scenes::Roots()) census.objects += CountObjects(*root);
    return census;
}

}  // namespace

RaceMarathon::RaceMarathon(Session& session) : _session(session) {
    // A full board that can't grow stays the same from race to race.
    app::SavedGame saved{.wins = 4, .tiles = core::TilesData::kMaxTiles};
    for (int tile = 0; tile < saved.tiles; ++tile)
        saved.board.push_back({tile, At(core::kPartTypes, tile % 3), core::ItemData::kMaxLevel});
    saved.WriteTo(_session.data.Path());
    _session.Start();
    SensiblePlayer(_session).ReturnToBoard();
}

Census RaceMarathon::Race() {
    app::RacePilot pilot(_session);
    pilot.Race();
    pilot.Leave();
    SensiblePlayer(_session).ReturnToBoard();

    Census lowest = TakeCensus();
    // Returns false so that the condition doesn't end the run early and the whole span is sampled.
    const auto count = [&] {
        const Census now = TakeCensus();
        // Each field keeps its own minimum, so the three may come from different frames.
        lowest = {std::min(lowest.objects, now.objects), std::min(lowest.tweens, now.tweens),
                  std::min(lowest.listeners, now.listeners)};
        return false;
    };
    _session.RunUntil(count, kCensusSeconds);
    return lowest;
}

}  // namespace autoplay
