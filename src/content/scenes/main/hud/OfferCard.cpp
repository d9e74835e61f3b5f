/*
 * Lays out an offer card by fixed offsets from its middle and returns the parts that a caller
 * fills in or switches. AddOfferCard ends by calling AddDiscountMarks, which can equally mark a
 * buy button that belongs to no card.
 */
#include "content/scenes/main/hud/OfferCard.h"

#include "content/widgets/Widgets.h"

namespace content {

using namespace widgets;

DiscountMarks AddDiscountMarks(SceneObject& parent, const Box& badgePlace, SceneObject& buyButton) {
    SceneObject& badge = Picture(parent, "Discount", badgePlace, "icons/discount")->Object();
    badge.Rotate({0, 0, -12});
    badge.SetActive(false);

    // The tag is a child of the buy button, so it moves and hides with it, while the badge belongs
    // to `parent`.
    SceneObject& tag = Panel(buyButton, "OldPrice", {.y = 8, .width = 200, .height = 56, .anchor = anchor::Top},
                             {.color = palette::Cream, .radius = 28, .catchesHits = false})
                           ->Object();
    const auto price = Label(tag, "Label", {.width = -36}, {.size = 36, .color = palette::Navy, .plain = true});
    Picture(tag, "Strike", {.width = 156, .height = 4}, "", {.color = palette::Red})->Object().Rotate({0, 0, 10});
    tag.SetActive(false);
    return {badge, tag, price};
}

OfferCard AddOfferCard(SceneObject& parent, std::string name, const Box& box, const OfferCardOptions& options) {
    SceneObject& root =
        Panel(parent, std::move(name), box.Or(330, kOfferCardHeight), {.radius = kOfferCardRadius})->Object();
    // The width is read from the finished card, since `box` may leave it out. At the usual 330 the
    // buttons are 294 wide, with 18 free on each side.
    const float buttonWidth = SizeOf(root).x - 36;

    const PanelOptions backdrop{.color = options.color, .radius = 28, .edge = Edge::None};
    SceneObject& window = Panel(root, "Window", {.y = 200, .width = -30, .height = 320}, backdrop)->Object();
    SunRays(window, "Rays", {.y = -16, .size = 290}, palette::Lighter(options.color, 0.7f));
    Label(window, "Title", {.y = -44, .width = -24, .height = 64, .anchor = anchor::Top},
          {.text = options.title, .size = 48});
    const auto picture = Picture(window, "Picture", {.y = -16, .size = 190}, options.sprite);
    const PillParts level = Pill(root, "Level", {.y = 40, .width = 256, .height = 64});
    Label(root, "Text", {.y = -34, .width = -36, .height = 76},
          {.text = options.text, .size = font::Small, .color = palette::Mist, .wrap = true, .plain = true});

    const ButtonParts buy =
        PriceButton(root, "Buy", {.y = -176, .width = buttonWidth, .height = 124}, {.textSize = 50});
    // The box is returned along with the button, so a caller that moves the advert can put it
    // back. The buy button ends at -238 and this one starts at -246, which leaves a gap of 8.
    const Box advertBox{.y = -302, .width = buttonWidth, .height = 112};
    const ButtonParts advert = AdvertButton(root, "Advert", advertBox, {.textSize = 46});
    const Box badge{.x = -56, .y = 30, .size = 100, .anchor = anchor::Right};
    // The values must keep the order of OfferCard's members, as they are matched by position.
    return {root, picture, level.label, buy, advert, advertBox, AddDiscountMarks(window, badge, buy.root)};
}

}  // namespace content
