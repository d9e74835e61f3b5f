/*
 * Registers the game's content with the engine, passing scenes as builder functions that run
 * later. Resources are defined ahead of the scenes that draw on them. The order of the scenes
 * matters as well, because some are looked up by index.
 */
#include "content/Content.h"

#include "content/Prelude.h"
#include "content/models/cars/CarPaints.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/debug/DebugTools.h"
#include "content/scenes/legacy/LegacyScene.h"
#include "content/scenes/legacy/leftovers/Leftovers.h"
#include "content/scenes/main/MainScene.h"
#include "content/scenes/race/RaceScene.h"
#include "content/scenes/race/RaceSwitch.h"
#include "content/scenes/tutorial/TutorialScene.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Sprites.h"
#include "content/templates/Feedback.h"
#include "content/templates/race/CarWidgets.h"
#include "content/templates/race/HazardTemplates.h"
#include "content/templates/track/TrackResources.h"
#include "engine/scene/Scenes.h"

namespace content {

void DefineContent() {
    DefineSprites();
    DefineSounds();
    DefineDebugTemplates();
    DefineCarPaints();
    DefinePipelines();
    DefineTrackResources();
    DefineHazardTemplates();
    DefineCarWidgets();
    DefineFeedback();

    // The loading screen asks for the first three by index.
    Scenes::Define("BootScene", BuildBootScene);
    // A scene defined above this one would shift the index of those below it.
    Scenes::Define("TutorialScene", BuildTutorialScene);
    Scenes::Define("GameScene", BuildMainScene);
    Scenes::Define("RaceScene", BuildRaceScene);
    Scenes::Define("LegacyScene", BuildLegacyScene);
    // These come last, which leaves the indices of the scenes above untouched.
    DefineLeftoverScenes();
}

}  // namespace content
