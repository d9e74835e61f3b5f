#include "content/scenes/main/hud/OfferCard.h"

#include "content/widgets/Widgets.h"

namespace content {

using namespace widgets;

DiscountMarks AddDiscountMarks(SceneObject& parent, const Box& badgePlace, SceneObject& buyButton) {
    SceneObject& badge = Picture(parent, "Discount", badgePlace, "icons/discount")->Object();
    badge.Rotate({0, 0, -12});
    badge.SetActive(false);

    const PillParts tag = Pill(buyButton, "OldPrice", {.y = 10, .width = 190, .height = 52, .anchor = anchor::Top},
                               {.textColor = palette::Mist});
    Picture(tag.root, "Strike", {.width = 140, .height = 5}, "", {.color = palette::Red})->Object().Rotate({0, 0, 8});
    tag.root.SetActive(false);
    return {badge, tag.root, tag.label};
}

OfferCard AddOfferCard(SceneObject& parent, std::string name, const Box& box, const OfferCardOptions& options) {
    SceneObject& root = Panel(parent, std::move(name), box.Or(330, kOfferCardHeight), {.radius = 40})->Object();
    const float buttonWidth = SizeOf(root).x - 36;

    const PanelOptions backdrop{.color = options.color, .radius = 28, .edge = Edge::None};
    SceneObject& window = Panel(root, "Window", {.y = 200, .width = -30, .height = 320}, backdrop)->Object();
    SunRays(window, "Rays", {.y = -16, .size = 290}, palette::Lighter(options.color, 0.7f));
    Label(window, "Title", {.y = -44, .width = -24, .height = 64, .anchor = anchor::Top},
          {.text = options.title, .size = 48});
    const auto picture = Picture(window, "Picture", {.y = -16, .size = 190}, options.sprite);
    const PillParts level = Pill(root, "Level", {.y = 40, .width = 256, .height = 64});
    Label(root, "Text", {.y = -40, .width = -36, .height = 76},
          {.text = options.text, .size = font::Small, .color = palette::Mist, .wrap = true, .plain = true});

    const ButtonParts buy =
        PriceButton(root, "Buy", {.y = -176, .width = buttonWidth, .height = 124}, {.textSize = 50});
    const Box advertBox{.y = -302, .width = buttonWidth, .height = 112};
    const ButtonParts advert = AdvertButton(root, "Advert", advertBox, {.textSize = 46});
    const Box badge{.x = -56, .y = 30, .size = 100, .anchor = anchor::Right};
    return {root, picture, level.label, buy, advert, advertBox, AddDiscountMarks(window, badge, buy.root)};
}

}  // namespace content
