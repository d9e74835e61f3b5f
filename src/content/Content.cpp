#include "content/Content.h"

#include "content/Prelude.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/main/MainScene.h"
#include "content/sounds/Sounds.h"
#include "content/sprites/Sprites.h"
#include "content/templates/track/TrackResources.h"
#include "content/widgets/KitButton.h"
#include "engine/scene/Scenes.h"
#include "merge/effects/UIHit.h"

namespace content {

void DefineContent() {
    DefineSprites();
    DefineSounds();
    DefineTrackResources();
    widgets::OnButtonHit.Add(merge::UIHit::Hit);

    // The loading screen asks for the first three by index.
    Scenes::Define("BootScene", BuildBootScene);
    Scenes::Define("TutorialScene", [] {});
    Scenes::Define("GameScene", BuildMainScene);
    Scenes::Define("RaceScene", [] {});
    Scenes::Define("LegacyScene", [] {});
}

}  // namespace content
