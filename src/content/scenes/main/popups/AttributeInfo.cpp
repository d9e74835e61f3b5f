/*
 * Makes the overlays that explain a car's attributes, and opens them from the attribute rows. An
 * `Info` holds the dimmed background and closes on a tap, while a card under it holds the words
 * for one kind of part. Here each row gets an `Info` of its own with a single card. The two
 * builders are separate so that a pop-up can instead hang several cards on one `Info`.
 */
#include "content/scenes/main/popups/AttributeInfo.h"

#include "content/scenes/main/popups/PopUpKit.h"
#include "content/scenes/main/popups/PopUpPieces.h"
#include "content/widgets/Widgets.h"
#include "merge/board/CarAttributes.h"

namespace content {

using namespace widgets;

namespace {

struct Explanation {
    const char* name;
    const char* title;
    const char* picture;
    const char* text;
};

/// In the order of `core::ItemType`.
constexpr Explanation kExplanations[] = {
    {"StabilityInfo", "STABILITY", "parts/body_8", "How steady your car stays in a race. Merge bodies to raise it."},
    {"MaxSpeedInfo", "MAX SPEED", "parts/engine_8", "How fast your car can go. Merge engines to raise it."},
    {"HandlingInfo", "HANDLING", "parts/tires_8", "How sharply your car steers. Merge tires to raise it."},
};

}  // namespace

// The background starts hidden, and the cards added later are further children of the same root,
// so they come after it and lie over it.
Ref<merge::Info> AddInfo(SceneObject& parent) {
    SceneObject& root = Group(parent, "Info");
    const auto info = root.Add<merge::Info>();
    info->infoPanelBG = Dim(root, 0.6f)->Object();
    info->infoPanelBG->SetActive(false);
    MakeButton(root)->onClick.Add(info, &merge::Info::CloseInfoPanek);
    return info;
}

SceneObject& AddInfoCard(merge::Info& info, core::ItemType part) {
    // The kind of part is used directly as an index. If `core::ItemType` is reordered, or gains a
    // kind that is passed here, the table has to change with it, or a card will explain the wrong
    // attribute.
    const Explanation& explanation = At(kExplanations, static_cast<int>(part));
    SceneObject& card = Panel(info.Object(), explanation.name, {.y = 220, .width = 860, .height = 340},
                              {.color = palette::Cream, .radius = 48, .edge = Edge::Raised})
                            ->Object();
    Header(card, "Header", {.width = 440, .height = 110, .anchor = anchor::Top}, {explanation.title, palette::Blue});
    Picture(card, "Picture", {.x = 140, .y = -20, .size = 200, .anchor = anchor::Left}, explanation.picture);
    Label(card, "Text", {.x = 116, .y = -20, .width = 540, .height = 190},
          {.text = explanation.text, .color = palette::Navy, .align = anchor::Left, .wrap = true, .plain = true});
    card.SetActive(false);
    return card;
}

void AddAttributeInfo(MainScene& scene) {
    for (const core::ItemType part : core::kPartTypes) {
        const auto info = AddInfo(*scene.popUps);
        info->infoPanel = AddInfoCard(*info, part);

        // The button and the mark go on the parent of what `RowOf` returns, so the tap area is
        // that whole parent.
        SceneObject& row = *scene.attributes->RowOf(part)->parent;
        Picture(row, "InfoMark", {.x = -24, .y = -24, .size = 38, .anchor = anchor::TopRight}, "icons/info");
        MakeButton(row)->onClick.Add(info, &merge::Info::ShowInfoPanek);
    }
}

}  // namespace content
