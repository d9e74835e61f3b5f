#pragma once

#include <memory>
#include <string>

#include "core/records/ERaceDifficulty.h"
#include "core/screens/CanvasBase.h"
#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "race/Prelude.h"

namespace race {

struct RaceConfig;

/// Takes the game from the merge scene to the race scene and back, and holds what the race needs to know of the saved
/// state. One must have been created before the first race.
class RaceInitializerNorvale : public Component {
public:
    /// The preference that counts the races returned from, won or lost.
    static constexpr const char* HasFirstRacePlayedKey = "HasFirstRacePlayed";
    /// For `customRaceId`: the next race of the progression.
    static constexpr int kNextRace = -1;
    /// The resource names of the two render pipelines.
    static constexpr const char* kRacePipeline = "pipelines/race";
    static constexpr const char* kMergePipeline = "pipelines/merge";

    // Frozen on the way into a race.

    static inline ClassWide<core::ERaceDifficulty> Difficulty;
    /// The race's index, from 0.
    static inline ClassWide<int> RaceLevel;
    static inline ClassWide<int> CarEngineLevel{1};
    static inline ClassWide<int> CarBodyLevel{1};
    static inline ClassWide<int> CarWheelLevel{1};
    static inline ClassWide<int> CarMaterialIndex;
    /// -1 for no sticker, and for no underglow.
    static inline ClassWide<int> CarDecalIndex{-1};
    static inline ClassWide<int> CarUnderLightIndex{-1};
    /// The transition screen, which is kept through the race.
    static inline Ref<core::CanvasBase> TransitionCanvas;

    static int CarLevel() { return CarEngineLevel + CarBodyLevel + CarWheelLevel; }
    static int PlayedRaceAmount();

    /// Counts a race whose result the player has claimed, with all that it brings, and saves at once: the played
    /// races, and for a win the next race, the win, a new tile and the win's pop-ups, which fall due. The way back
    /// only shows them, and a board that opens after a restart shows the pop-ups that are still due.
    static void KeepOutcome(bool isWin);

    // Both return at once, and do nothing while a switch is under way.

    /// `difficulty` is the name of an `ERaceDifficulty`.
    static void OpenRaceScene(const std::string& difficulty, int customRaceId = kNextRace);
    static void OpenMergeScene(bool isWin);

    /// Lets interstitials show once enough races have been played.
    static void RemoveAdBlockage();

    std::shared_ptr<RaceConfig> raceConfig;
    MaterialPtr defaultskybox;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine ShowWinPopUpsLater();
    static Routine SwitchToRace(std::string difficulty, int customRaceId);
    static Routine SwitchToMerge(bool isWin);
    static void FreezeSavedState(int customRaceId);
    static void KeepOverlays();
    static const RaceConfig& Config();

    static inline ClassWide<std::shared_ptr<RaceConfig>> _raceConfig;
    static inline ClassWide<MaterialPtr> _defaultSkybox;
    static inline ClassWide<Routine> _switch;
};

}  // namespace race
