#include "content/scenes/legacy/race/OlderRace.h"

#include "content/scenes/main/MainScene.h"
#include "content/widgets/Widgets.h"

namespace content {

void AddOlderRace(MainScene& scene) {
    widgets::Button(*scene.hud, "LegacyRaceButton",
                    {.x = 158, .y = -330, .width = 260, .height = 120, .anchor = ui::anchor::TopLeft},
                    {.text = "RACE", .caption = "CLASSIC", .color = palette::Orange});
}

}  // namespace content
