#pragma once

#include <vector>

#include "engine/ui/TextStyle.h"
#include "engine/ui/text/RichText.h"

namespace engine::ui {

/// A text set in a box.
struct TextLayout {
    struct Glyph : StyledCharacter {
        /// On the baseline, from the box's bottom left corner.
        Vec2 pen;
    };

    /// After any shrinking.
    float fontSize = 0;
    /// The widest line with its outline, and a whole line spacing for each line.
    Vec2 size;
    /// Spaces are left out.
    std::vector<Glyph> glyphs;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

/// How far the pen moves over one line of characters.
float PenTravel(std::u32string_view characters, const TextStyle& style);

}  // namespace engine::ui
