/*
 * Sets up one `DebugTools` object that carries the tools' components for the whole run. The two
 * screens under it stay hidden, and a callback fills each one on its first showing.
 * `DefineDebugTemplates` is a separate step that only registers row templates, so that rows can be
 * looked up by name.
 */
#include "content/scenes/debug/DebugTools.h"

#include "content/scenes/debug/DebugMenu.h"
#include "content/scenes/debug/DebugWidgets.h"
#include "content/scenes/debug/InspectorWindow.h"
#include "content/scenes/debug/StatisticsPanel.h"
#include "debug/menu/NorvaleDebugTools.h"
#include "debug/statistics/StatisticsToolCanvasActivator.h"
#include "debug/time/TimeScaleManager.h"
#include "engine/config/Configs.h"

namespace content {
namespace {

// Over every screen of the game, and under the adverts.
constexpr int kStatisticsOrder = 20000;
// One above the statistics, so the menu covers them when both are open.
constexpr int kMenuOrder = 20001;

}  // namespace

void DefineDebugTemplates() {
    DefineInspectorTemplates();
    DefineStatisticsTemplates();
}

void PlaceDebugTools() {
    SceneObject& tools = SceneObject::Create("DebugTools");
    tools.Add<debug::TimeScaleManager>();

    SceneObject& menu = widgets::Screen(tools, "DebugMenu", kMenuOrder);
    const auto activator = menu.Add<debug::WindowActivator>();
    // The callback runs long after this function returns, so it holds its own copy of `activator`.
    debug_widgets::BuildWhenShown(menu, [activator](SceneObject& screen) { BuildDebugMenu(screen, activator); });
    tools.Add<debug::NorvaleDebugTools>()->_mainWindowActivator = activator;

    const auto swipe = tools.Add<debug::StatisticsToolCanvasActivator>();
    swipe->config = Configs::Load<debug::StatisticsToolConfig>("StatisticsToolConfig");
    swipe->panel = widgets::Screen(tools, "StatisticsPanel", kStatisticsOrder);
    debug_widgets::BuildWhenShown(*swipe->panel, BuildStatisticsPanel);
}

}  // namespace content
