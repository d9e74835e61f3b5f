#pragma once

#include "content/widgets/Buttons.h"

namespace content::widgets {

struct HeaderOptions {
    std::string text;
    Color color = palette::Orange;
};

struct HeaderParts {
    SceneObject& root;
    Ref<ui::Label> label;
};

/// A title on a ribbon, usually 620 by 140; its tails reach 70 further on each side.
HeaderParts Header(SceneObject& parent, std::string name, const Box& box, const HeaderOptions& options);

struct PopUpOptions {
    std::string title;
    float width = 880;
    float height = 1000;
    /// 0 gives the body the whole card.
    float footerHeight = 200;
    Color headerColor = palette::Orange;
    bool closable = true;
};

struct PopUpParts {
    /// Fills the parent, and starts hidden so that its components can be wired.
    SceneObject& root;
    Ref<ui::Image> dim;
    SceneObject& card;
    SceneObject& header;
    Ref<ui::Label> title;
    /// 80 narrower than the card, and `100 + footerHeight` lower.
    SceneObject& body;
    SceneObject& footer;
    /// Named "Close"; empty unless `closable`.
    Ref<ui::Button> close;
};

/// A card in the middle of the screen that dims and blocks what is behind it.
PopUpParts PopUp(SceneObject& parent, std::string name, const PopUpOptions& options);

}  // namespace content::widgets
