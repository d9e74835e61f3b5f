#include "content/scenes/boot/Notices.h"

#include "content/widgets/SkipIts.h"
#include "content/widgets/Widgets.h"
#include "core/screens/AlertCanvas.h"
#include "engine/ui/Canvas.h"

namespace content {
namespace {

constexpr int kSortOrder = 800;

Ref<ui::Label> BuildToast(SceneObject& screen) {
    const auto text =
        widgets::Label(screen, "Toast", {.y = 260, .width = 780, .height = 90}, {.size = widgets::font::Heading});

    // The toast shows and scales the label's object, so the plate is its child, on a canvas that is drawn earlier.
    SceneObject& behind = widgets::Group(text->Object(), "Behind", {.width = 900, .height = 150});
    behind.Add<ui::Canvas>(kSortOrder - 1);
    widgets::Panel(behind, "Plate", {}, {.color = palette::Navy, .radius = 75, .catchesHits = false});

    text->Object().SetActive(false);
    return text;
}

}  // namespace

void BuildNotices() {
    SceneObject& screen = widgets::Screen("AlertCanvas", kSortOrder);
    screen.KeepAcrossLoads();
    screen.Add<core::AlertCanvas>()->alertText = BuildToast(screen);
    widgets::SkipItsMissingPopUp(screen);
}

}  // namespace content
