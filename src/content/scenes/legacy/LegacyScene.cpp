/*
 * Passes one `MainScene` through both steps, so the older race and then the leftovers join the
 * finished scene.
 */
#include "content/scenes/legacy/LegacyScene.h"

#include "content/scenes/legacy/leftovers/Leftovers.h"
#include "content/scenes/legacy/race/OlderRace.h"
#include "content/scenes/main/MainScene.h"

namespace content {

void BuildLegacyScene() {
    MainScene scene = BuildMainScene();
    AddOlderRace(scene);
    AddLeftovers(scene);
}

}  // namespace content
