/*
 * Builds the panel with the car's level and its three stats, at the top of the deck. One
 * CarAttributes component holds it all: AddRow creates the widgets of a stat and stores them in
 * the row that the component keeps for that item type. The deck and the merge game must exist
 * before, and the flights must come after, because they look up the rows.
 */
#include "content/scenes/main/BoardPieces.h"
#include "content/scenes/main/MainLayout.h"
#include "content/templates/BoardLooks.h"
#include "engine/config/Configs.h"
#include "engine/render/ParticleAttractor.h"
#include "merge/board/CarAttributes.h"
#include "merge/board/MergeGame.h"

namespace content {
namespace {

using namespace widgets;
namespace layout = main_layout;

constexpr float kRowGap = 12;
// Three rows and the two gaps between them fill the board exactly: (1024 - 24) / 3 is about 333.3.
// The outer rows are centred 345.3 from the middle and so end at 512, the board's edge.
constexpr float kRowWidth = (layout::kBoardSize.x - 2 * kRowGap) / 3;

/// `column` is -1, 0 or 1.
void AddRow(merge::CarAttributes& attributes, core::ItemType type, const std::string& stats, float column) {
    const Box box{.x = column * (kRowWidth + kRowGap), .width = kRowWidth};
    // `stats` names both the panel's object and the config that is loaded below, so it must match
    // the config's name.
    SceneObject& root = Panel(attributes.Object(), stats, box, {.radius = 26, .edge = Edge::None})->Object();
    // Switched off at first; it gets its particle system only when the flying part is built.
    root.Add<ParticleAttractor>()->SetEnabled(false);
    Label(root, "Name", {.x = 33, .y = 24, .width = 190, .height = 44},
          {.text = merge::CarAttributes::StatName(type),
           .size = font::Small,
           .color = palette::Mist,
           .align = anchor::Left,
           .plain = true});

    *attributes.RowOf(type) = {
        .parent = root,
        .statList = Configs::Load<core::IntListSO>(stats),
        .partImg = Picture(root, "Part", {.x = 52, .size = 88, .anchor = anchor::Left}, ""),
        .statTxt = Label(root, "Value", {.x = 114, .y = -20, .width = 88, .height = 50}, {.size = 36}),
        .fillBar = Bar(root, "Bar", {.x = 2, .y = -20, .width = 132, .height = 28}, {.color = palette::Cyan}).fill,
    };
}

}  // namespace

void AddAttributePanel(MainScene& scene) {
    SceneObject& root = Group(*scene.deck, "CarAttributes",
                              {.y = layout::kAttributesY,
                               .width = layout::kBoardSize.x,
                               .height = layout::kAttributesHeight,
                               .anchor = anchor::Bottom});
    const auto attributes = root.Add<merge::CarAttributes>();
    attributes->partList = board_looks::PartPictures();
    // The panel is centred at 916, so this offset of 98 puts the pill's centre at 1014, where it
    // straddles the deck's upper edge at 1010.
    const Box level{.y = layout::kDeckTop - layout::kAttributesY + 4, .width = 230, .height = 76};
    attributes->carLevel_TXT = Pill(root, "CarLevel", level, {.color = palette::Orange}).label;
    AddRow(*attributes, core::ItemType::Engine, "MaxSpeedStats", -1);
    AddRow(*attributes, core::ItemType::Tires, "HandlingStats", 0);
    AddRow(*attributes, core::ItemType::Body, "StabilityStats", 1);

    scene.attributes = attributes;
    scene.mergeGame->CarAttributes = root;
}

}  // namespace content
