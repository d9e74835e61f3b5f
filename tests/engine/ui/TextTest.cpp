/*
 * Checks rich text parsing and text layout directly, without the engine fixture or a canvas. Spell
 * turns parsed characters back into a string with colour marks, so a whole parse is compared in
 * one line.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {
namespace {

/// The text with "{rrggbb}" or "{}" wherever its colour changes.
std::string Spell(std::string_view text) {
    std::string spelled;
    std::optional<Color> current;
    for (const auto& [character, color] : ParseText(text)) {
        const auto byte = [](float channel) { return RoundToInt(channel * 255); };
        // No colour and a colour differ as well, so the end of the outermost tag is written as
        // "{}".
        if (color != current)
            spelled +=
                color ? fmt::format("{{{:02x}{:02x}{:02x}}}", byte(color->r), byte(color->g), byte(color->b)) : "{}";
        current = color;
        spelled += EncodeUtf8({&character, 1});
    }
    return spelled;
}

TEST(RichText, ReadsItsTagsAndLeavesTheRestAsText) {
    // A closing tag returns to the colour around it, and one too many vanishes. Unknown, malformed
    // or unfinished tags stay as text. Each byte that belongs to no whole character gives a
    // replacement character of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"Lv. 17 > <color=#3ECF6E>Lv. 18", "Lv. 17 > {3ecf6e}Lv. 18"},
        {"<color=red>a<color=\"#0f0\">b</color>c</color>d</color>", "{ff0000}a{00ff00}b{ff0000}c{}d"},
        {"one<br>two", "one\ntwo"},
        {"1 < 2 <b> <color=#12> <color=red", "1 < 2 <b> <color=#12> <color=red"},
        {"é×€🏁", "é×€🏁"},
        {"a\xff\xe2\x82", "a���"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Spell(text), expected);
}

TEST(TextLayout, CentresTheCapitals) {
    const TextLayout layout = LayOutText("RACE", {.size = 60, .outline = 6}, {400, 100});
    // The pen stands on the baseline, so half the capitals' height above it must be the middle of
    // the box, 50.
    EXPECT_NEAR(layout.glyphs[0].pen.y + Font::Default().CapHeight() * 60 / 2, 50, 0.01f);
    // The size includes the outline, so the text's left edge lies 6 before the first pen position.
    EXPECT_NEAR(layout.glyphs[0].pen.x - 6 + layout.size.x / 2, 200, 0.01f);
}

TEST(TextLayout, ShrinksOrWrapsToStayInItsBox) {
    const char* text = "Merge two parts to upgrade";
    const TextLayout shrunk = LayOutText(text, {.size = 60}, {400, 300});
    EXPECT_LT(shrunk.fontSize, 60);
    // Between 370 and 400: the shrunk text must nearly fill the width and not pass it.
    EXPECT_NEAR(shrunk.size.x, 385, 15);

    const TextLayout wrapped = LayOutText(text, {.size = 60, .wrap = true, .lineSpacing = 1}, {400, 300});
    EXPECT_EQ(wrapped.fontSize, 60);
    EXPECT_LE(wrapped.size.x, 400);
    // Three lines of 60 each.
    EXPECT_EQ(wrapped.size.y, 180);

    EXPECT_GT(LayOutText(text, {.size = 60, .fit = TextFit::Overflow}, {400, 300}).size.x, 400);
}

}  // namespace
}  // namespace engine::ui
