#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// What a label does about its rectangle.
enum class TextFit {
    Shrink,      ///< the text gets smaller until it fits
    Overflow,    ///< the text runs over
    GrowWidth,   ///< the rectangle takes the text's width, as in a row
    GrowHeight,  ///< the rectangle takes the text's height, as in a column
};

/// How a label sets its text. Lengths are in pixels, and shrink with the text.
struct TextStyle {
    float size = 48;
    /// One of `anchor::`. Vertically it is the capitals that are aligned.
    Vec2 align = anchor::Center;
    float outline = 0;
    Color outlineColor = kBlack;
    /// Where a copy of the outlined text is drawn behind it; zero for none.
    Vec2 shadowOffset;
    Color shadowColor = kBlack;
    /// Breaks lines between words at the rectangle's width.
    bool wrap = false;
    TextFit fit = TextFit::Shrink;
    /// From one baseline to the next, in sizes.
    float lineSpacing = 1.15f;
    /// Whether `<color=…>`, `</color>` and `<br>` are tags.
    bool richText = true;
};

}  // namespace engine::ui
