/*
 * Lays out the statistics card: four frame rate figures above a bar graph on the left, a column of
 * counts and a copy button on the right. It creates the views and stores them in one
 * `StatisticsToolFPSCounter`, which gets the same configuration as the column. All positions are
 * fixed numbers measured from the card's top left corner or its edges, so a change to one part has
 * to be checked against its neighbours.
 */
#include "content/scenes/debug/StatisticsPanel.h"

#include "content/scenes/debug/DebugWidgets.h"
#include "debug/statistics/StatisticsToolFPSCounter.h"
#include "engine/config/Configs.h"

namespace content {
namespace {

using namespace widgets;
using namespace debug_widgets;
using GraphView = debug::StatisticsToolFPSGraphUIView;

constexpr int kBars = debug::StatisticsToolConfig::MaxResolution;
constexpr float kBarWidth = 8;
// The width follows from the number of bars. The graph starts at 30, its threshold labels need 64
// more, and the counts begin at 610, so there is room for 64 bars: 30 + 512 + 64 = 606.
constexpr Vec2 kGraphSize{kBars * kBarWidth, 220};
constexpr Vec2 kCountRowSize{400, 40};
constexpr float kMargin = 30;

/// A rectangle that hangs from its top left corner, or from another point of its top edge.
SceneObject& Hang(SceneObject& card, std::string name, Vec2 position, Vec2 size, Vec2 pivot = anchor::TopLeft) {
    // y runs upwards, so a place below the card's top edge has a negative y.
    return ui::AddRect(card, std::move(name), ui::Placement::At(anchor::TopLeft, position, size, pivot));
}

Ref<ui::Label> DarkLabel(SceneObject& parent, std::string name, const Box& box, float size,
                         Vec2 align = anchor::Center) {
    return Label(parent, std::move(name), box, {.size = size, .color = palette::Slate, .align = align, .plain = true});
}

Ref<debug::StatisticsToolFPSStatsUIView> BuildRate(SceneObject& card, std::string name, float place) {
    // The four figures split the graph's width evenly, so they stay above it if the number of bars
    // changes. `place` runs from 0 to 3.
    constexpr float kWidth = kGraphSize.x / 4;
    SceneObject& root = Hang(card, std::move(name), {kMargin + place * kWidth, -20}, {kWidth, 100});
    const auto view = root.Add<debug::StatisticsToolFPSStatsUIView>();
    view->typeView = DarkLabel(root, "Type", {.y = 30, .height = 40}, font::Small);
    view->fpsValueView = DarkLabel(root, "Value", {.y = -20, .height = 60}, font::Heading);
    return view;
}

// Anchored and pivoted at the bottom left, so a piece that changes its height grows upwards from
// the base of the graph.
Ref<GraphView> BuildGraphPiece(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& root =
        ui::AddRect(parent, std::move(name), ui::Placement::At(anchor::BottomLeft, {}, size, anchor::BottomLeft));
    const auto view = root.Add<GraphView>();
    view->rectTransform = ui::RectTransform::Of(root);
    view->image = root.Add<ui::Image>();
    view->image->catchesHits = false;
    return view;
}

Ref<GraphView> BuildLine(SceneObject& area, std::string name) {
    const auto line = BuildGraphPiece(area, std::move(name), {kGraphSize.x, 3});
    // The label is a child of the line and moves with it. It starts 8 past the line's right end,
    // outside the graph, where no bar can cover it.
    line->fpsText = DarkLabel(line->Object(), "Threshold", FromLeft(kGraphSize.x + 8, 56, 0, 36), 28, anchor::Left);
    return line;
}

void BuildGraph(SceneObject& card, debug::StatisticsToolFPSCounter& counter) {
    // Hung by the middle of its top edge, so half the width is added to bring its left edge to the
    // margin. It covers 134 to 354 below the card's top, which leaves 30 of the 384 free.
    SceneObject& graph = Hang(card, "Graph", {kMargin + kGraphSize.x / 2, -134}, kGraphSize, anchor::Top);
    SceneObject& area = Picture(graph, "Area", {}, "", {.color = palette::Ink.WithAlpha(0.1f)})->Object();
    counter._horizontalElementHolder = ui::RectTransform::Of(area);

    SceneObject& bars = Group(area, "Bars");
    for (int bar = 0; bar < kBars; ++bar) {
        // Every bar the configuration can ask for is made now, at full height and all in the same
        // place. They start hidden, so none shows before it has been set.
        counter._graphUIViewsVertical.push_back(BuildGraphPiece(bars, "Bar", {kBarWidth, kGraphSize.y}));
        counter._graphUIViewsVertical.back()->Object().SetActive(false);
    }
    counter._graphTargetUIView = BuildLine(area, "TargetLine");
    counter._graphLowUIView = BuildLine(area, "LowLine");
    counter._graphCriticalUIView = BuildLine(area, "CriticalLine");
}

Ref<debug::StatisticsToolDetailedStatsUIView> BuildCountRow(SceneObject& root) {
    const auto view = SizeRow(root, kCountRowSize.y, kCountRowSize.x).Add<debug::StatisticsToolDetailedStatsUIView>();
    view->rectTransform = ui::RectTransform::Of(root);
    // Title and value share the whole row and are aligned to opposite sides, so a long pair can
    // meet in the middle.
    view->_title = DarkLabel(root, "Title", {}, font::Small, anchor::Left);
    view->_value = DarkLabel(root, "Value", {}, font::Small, anchor::Right);
    view->_value->SetColor(kBlack);
    return view;
}

}  // namespace

void DefineStatisticsTemplates() {
    // Registered under the view's own type, apart from the inspector's field rows.
    Resources<Template<debug::StatisticsToolDetailedStatsUIView>>::Define({"StatisticsRow", BuildCountRow});
}

void BuildStatisticsPanel(SceneObject& screen) {
    // Placed by its centre, the card covers 158 to 542 below the top of the screen.
    SceneObject& card = Panel(screen, "Card", {.y = -350, .width = 1040, .height = 384, .anchor = anchor::Top},
                              {.color = palette::Cream.WithAlpha(0.94f), .catchesHits = false})
                            ->Object();
    const auto counter = card.Add<debug::StatisticsToolFPSCounter>();
    counter->_config = Configs::Load<debug::StatisticsToolConfig>("StatisticsToolConfig");
    counter->_currentFPSUiView = BuildRate(card, "Current", 0);
    counter->_averageFPSUiView = BuildRate(card, "Average", 1);
    counter->_minimumFPSUiView = BuildRate(card, "Minimum", 2);
    counter->_maximumFPSUiView = BuildRate(card, "Maximum", 3);
    BuildGraph(card, *counter);

    // Ends at 1010, which leaves the same margin of 30 on the right as the graph has on the left.
    SceneObject& column = Hang(card, "Counts", {610, 0}, {kCountRowSize.x, 266});
    counter->_detailedStatsShower = column.Add<debug::StatisticsToolDetailedStatsShower>();
    // Has to follow the loading of `_config` above, since it copies that reference.
    counter->_detailedStatsShower->config = counter->_config;
    counter->_detailedStatsShower->paddingFromTop = -24;

    // Lines up with the column, 610 to 1010, and starts 276 below the card's top, 10 under the
    // column's end.
    Button(card, "Copy", {.x = -230, .y = 66, .width = kCountRowSize.x, .height = 84, .anchor = anchor::BottomRight},
           {.text = "Copy", .color = palette::Blue, .textSize = font::Body})
        .button->onClick.Add(counter, &debug::StatisticsToolFPSCounter::CopyValues);
}

}  // namespace content
