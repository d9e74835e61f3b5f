/*
 * Builds a pop-up out of a dim layer, a two-tone card, a ribbon header, a body and a footer, and
 * returns the parts for the scene to wire. The root is switched off before anything is put in it
 * and is still off on return, so the caller has to show it. Header room, body and footer share out
 * the card's height, so their sizes have to change together.
 */
#include "content/widgets/PopUp.h"

#include "content/sprites/Shapes.h"

namespace content::widgets {
namespace {

constexpr float kCardRadius = 60;
constexpr float kHeaderRoom = 100;
constexpr float kSideMargins = 80;

SceneObject& Card(SceneObject& root, const PopUpOptions& options) {
    constexpr Color kRim = Color::Hex(0x5a72cc);
    constexpr Color kInside = Color::Hex(0x34468a);
    SceneObject& card = Panel(root, "Card", {.width = options.width, .height = options.height},
                              {.color = kRim, .radius = kCardRadius, .edge = Edge::Raised})
                            ->Object();
    // Leaves an 18 rim at the top and sides, and 18 plus the lip at the bottom, since the panel is
    // shorter by the lip and raised by half of it. The radius shrinks by the same 18, to 42, which
    // keeps the two corners concentric.
    Panel(card, "Inside", {.y = shapes::kLip / 2, .width = -36, .height = -36 - shapes::kLip},
          {.color = kInside, .radius = kCardRadius - 18, .edge = Edge::None, .catchesHits = false});
    return card;
}

}  // namespace

HeaderParts Header(SceneObject& parent, std::string name, const Box& box, const HeaderOptions& options) {
    SceneObject& root = Group(parent, std::move(name), box.Or(620, 140));
    const float height = SizeOf(root).y;
    for (const Vec2& side : {anchor::Left, anchor::Right}) {
        const auto tail =
            Picture(root, "Tail", {.y = -height * 0.25f, .width = 140, .height = height * 0.76f, .anchor = side},
                    "shapes/ribbon_tail", {.color = palette::Deeper(options.color, 0.8f), .stretch = true});
        if (side == anchor::Right) tail->Object().Rotate({0, 0, 180});
    }
    Panel(root, "Plate", {}, {.color = options.color, .radius = 30, .edge = Edge::Raised, .catchesHits = false});
    Picture(root, "Sheen", {.y = height * 0.3f - 11, .width = -24, .height = height * 0.4f}, shapes::Sheen(19));
    return {root, Label(root, "Title", {.y = shapes::kLip / 2, .width = -60, .height = -30},
                        {.text = options.text, .size = height * 0.52f})};
}

PopUpParts PopUp(SceneObject& parent, std::string name, const PopUpOptions& options) {
    SceneObject& root = Group(parent, std::move(name));
    root.SetActive(false);
    const auto dim = Dim(root);
    SceneObject& card = Card(root, options);

    const float footerHeight = options.footerHeight;
    // With a height of 1000 and a footer of 200, the body is 700 high and sits 50 above the card's
    // middle: 100 below the top edge and 200 above the bottom one.
    SceneObject& body =
        Group(card, "Body",
              {.y = (footerHeight - kHeaderRoom) / 2, .width = -kSideMargins, .height = -kHeaderRoom - footerHeight});
    // A height below zero is taken off the parent's, so a footer of 0 would give -48 and nearly
    // fill the card. The floor of 1 keeps it a sliver.
    SceneObject& footer = Group(card, "Footer",
                                {.y = footerHeight / 2 + 24,
                                 .width = -kSideMargins,
                                 .height = std::max(footerHeight - 48, 1.0f),
                                 .anchor = anchor::Bottom});
    const HeaderParts header = Header(card, "Header", {.width = options.width - 290, .anchor = anchor::Top},
                                      {.text = options.title, .color = options.headerColor});

    Ref<ui::Button> close;
    if (options.closable)
        close = CloseButton(card, {.x = -18, .y = -18, .size = 104, .anchor = anchor::TopRight}).button;
    return {root, dim, card, header.root, header.label, body, footer, close};
}

}  // namespace content::widgets
