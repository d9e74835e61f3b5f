#include "content/scenes/main/hud/HudPieces.h"

#include "content/scenes/main/MainLayout.h"
#include "content/widgets/Widgets.h"
#include "merge/hud/MainCanvas.h"

namespace content {

void AddTapToStartScreen(MainScene& scene) {
    using namespace widgets;

    // It is not listed with the screens, since its id is the merge screen's.
    SceneObject& screen = Screen(scene.canvases->Object(), "MainCanvas", main_layout::order::Panels);
    screen.SetActive(false);
    screen.Add<merge::MainCanvas>()->TapToStart = Label(screen, "TapToStart", {.y = 420, .width = 800, .height = 120},
                                                        {.text = "TAP TO START", .size = font::Title})
                                                      ->Object();
}

}  // namespace content
