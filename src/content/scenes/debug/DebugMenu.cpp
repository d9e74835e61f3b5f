/*
 * Builds the debug sheet at the bottom of the screen: game speed keys on top, keys for six windows
 * below, and the skip-its row last. BuildDebugMenu divides the sheet into bands and gives one to
 * each builder. The windows are created on the screen, not on the sheet, and each key opens its
 * own through an activator. The menu's activator serves the sheet's close button and also goes to
 * the race launcher, which closes the menu when a race starts.
 */
#include "content/scenes/debug/DebugMenu.h"

#include "content/scenes/debug/CheatWindows.h"
#include "content/scenes/debug/DebugWidgets.h"
#include "content/scenes/debug/InspectorWindow.h"
#include "content/scenes/debug/SaveWindows.h"
#include "content/widgets/SkipIts.h"
#include "debug/menu/MainSceneOnly.h"
#include "debug/time/TimeMachineViews.h"
#include "engine/config/Configs.h"
#include "engine/ui/GridLayout.h"

namespace content {
namespace {

using namespace widgets;
using namespace debug_widgets;

void BuildTimeMachine(SceneObject& well) {
    const auto config = Configs::Load<debug::TimeMachineConfig>("TimeMachineConfig");

    const auto shower = well.Add<debug::TimeMachineTimeScaleShowerUIView>();
    shower->config = config;
    shower->text = Label(well, "TimeScale", {.y = 66, .width = -40, .height = 60});

    const auto key = [&](const char* name, float place, const ButtonOptions& options) {
        // Places count from the middle: steps of 182 less the width of 168 leave gaps of 14, and
        // -2 lands at x -364.
        return Button(well, name, {.x = place * 182, .y = -38, .width = 168, .height = 116}, options);
    };
    const auto addStep = [&](const char* name, float place) {
        const ButtonParts step = key(name, place, {.color = palette::Blue});
        const auto changer = step.root.Add<debug::TimeMachineTimeScaleChangerUIView>();
        changer->config = config;
        changer->textView = step.label;
        // Distance from the middle and sign choose the change: -2 is a large step down, 1 a small
        // step up.
        changer->isSmall = std::abs(place) == 1;
        changer->isPositive = place > 0;
    };
    addStep("MuchSlower", -2);
    addStep("Slower", -1);
    addStep("Faster", 1);
    addStep("MuchFaster", 2);

    using Pauser = debug::TimeMachineGamePauserUIView;
    const ButtonParts pause = key("Pause", 0, {.text = Pauser::kPauseText, .color = palette::Orange});
    const auto pauser = pause.root.Add<Pauser>();
    pauser->config = config;
    pauser->textView = pause.label;
}

void BuildWindows(SceneObject& screen, SceneObject& keys, Ref<debug::WindowActivator> menu) {
    const auto grid = keys.Add<ui::GridLayout>();
    // Three columns of 304 with two gaps of 14 make 940, and six keys fill two rows, 246 high,
    // exactly the height BuildDebugMenu gives the band. A seventh key needs a third row and 376.
    grid->cellSize = {304, 116};
    grid->spacing = {14, 14};
    grid->columns = 3;

    // The return type is written out because the lambda would otherwise return the object by
    // value, and the race launcher's key gets one more component.
    const auto addKey = [&](const char* name, const char* text, Ref<debug::WindowActivator> window) -> SceneObject& {
        const ButtonParts key = Button(keys, name, {.width = grid->cellSize.x, .height = grid->cellSize.y},
                                       {.text = text, .textSize = font::Body});
        key.button->onClick.Add(window, &debug::WindowActivator::Open);
        return key.root;
    };
    addKey("OpenOptions", "CHEATS", BuildOptionsWindow(screen));
    addKey("OpenRaceLauncher", "RACES", BuildRaceLauncher(screen, menu)).Add<debug::MainSceneOnly>();
    addKey("OpenInspector", "INSPECTOR", BuildInspectorWindow(screen));
    addKey("OpenSaveSlots", "SAVE SLOTS", BuildSaveSlotsWindow(screen));
    addKey("OpenPreMadeSaves", "PRE-MADE", BuildPreMadeSavesWindow(screen));
    addKey("OpenEffects", "EFFECTS", BuildEffectsWindow(screen));
}

void BuildSkipIts(SceneObject& well) {
    Label(well, "Title", FromLeft(30, 400, 22, 50), {.text = "Skip-its", .align = anchor::Left});
    Label(well, "Hint", FromLeft(30, 420, -26, 40),
          {.text = "Tap the count to lock them",
           .size = font::Small,
           .color = palette::Mist,
           .align = anchor::Left,
           .plain = true});
    SkipItCounter(well, {.x = -350, .anchor = anchor::Right});
    SkipItAddButton(well, {.x = -118, .width = 210, .height = 108, .anchor = anchor::Right});
}

}  // namespace

void BuildDebugMenu(SceneObject& screen, Ref<debug::WindowActivator> menu) {
    constexpr float kHeight = 790;
    constexpr float kAboveBanner = 90;
    // The y is the sheet's middle: 90 + 395 = 485 puts its lower edge 90 above the screen's.
    SceneObject& sheet =
        Panel(screen, "Sheet",
              {.y = kAboveBanner + kHeight / 2, .width = 1020, .height = kHeight, .anchor = anchor::Bottom},
              {.radius = 48, .edge = Edge::Raised})
            ->Object();
    Header(sheet, "Header", {.y = -6, .width = 460, .height = 116, .anchor = anchor::Top},
           {.text = "DEBUG", .color = palette::Blue});
    CloseButton(sheet, {.x = -70, .y = -10, .anchor = anchor::TopRight})
        .button->onClick.Add(menu, &debug::WindowActivator::Close);

    // Turns a distance from the top into the middle that a box wants: band(84, 230) gives y -199
    // and ends at 314. The next starts at 336, which leaves a gap of 22, and the last ends at 744
    // of the sheet's 790.
    const auto band = [](float top, float height) {
        return Box{.y = -top - height / 2, .width = kRowWidth, .height = height, .anchor = anchor::Top};
    };
    BuildTimeMachine(Well(sheet, "TimeMachine", band(84, 230))->Object());
    BuildWindows(screen, Group(sheet, "Tools", band(336, 246)), menu);
    BuildSkipIts(Well(sheet, "SkipIts", band(604, 140))->Object());
}

}  // namespace content
