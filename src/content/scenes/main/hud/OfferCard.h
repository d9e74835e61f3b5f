#pragma once

#include "content/widgets/Buttons.h"

namespace content {

/// What shows that a price is reduced. Both objects start hidden.
struct DiscountMarks {
    SceneObject& badge;
    SceneObject& oldPrice;
    Ref<ui::Label> oldPriceText;
};

/// A rosette at `badgePlace` in `parent`, and the old price, struck out, on the top edge of `buyButton`.
DiscountMarks AddDiscountMarks(SceneObject& parent, const widgets::Box& badgePlace, SceneObject& buyButton);

struct OfferCardOptions {
    std::string title;
    std::string sprite;
    std::string text;
    Color color = palette::Blue;
};

struct OfferCard {
    SceneObject& root;
    Ref<ui::Image> picture;
    Ref<ui::Label> level;
    widgets::ButtonParts buy;
    widgets::ButtonParts advert;
    /// Where `advert` lies.
    widgets::Box advertBox;
    DiscountMarks discount;
};

inline constexpr float kOfferCardHeight = 750;
inline constexpr float kOfferCardRadius = 40;

/// A tall card that sells one thing, for coins or an advert.
OfferCard AddOfferCard(SceneObject& parent, std::string name, const widgets::Box& box, const OfferCardOptions& options);

}  // namespace content
