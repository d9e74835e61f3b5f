/*
 * Sets styled text in a box: parses it, breaks it into lines, shrinks it if the style asks for
 * that, and places each visible glyph. Typesetter works in font sizes, so its measures hold at any
 * size; only the box has to be divided anew when the size changes. LayOutText repeats breaking and
 * measuring until the text fits or gets too small, then Place turns the pens back into the box's
 * units.
 */
#include "engine/ui/text/TextLayout.h"

#include <span>

#include "engine/ui/text/Font.h"

// Lengths here are in font sizes unless they are said to be pixels.
namespace engine::ui {
namespace {

/// In pixels. Shrinking goes by steps so that a changing number doesn't ask for glyphs of ever new sizes.
constexpr float kShrinkStep = 2;
constexpr float kSmallestSize = 8;
constexpr float kDescent = 0.2f;
/// Outlined letters stand further apart by this share of the outline, so that they don't clog.
constexpr float kTrackingPerOutline = 0.2f;

using Characters = std::span<const StyledCharacter>;

// Only a view: the parsed characters must outlive it.
struct Line {
    Characters characters;
    float width = 0;
};

class Typesetter {
public:
    // Keeps a reference to the style, whose size must not be zero. Size 40 with outline 4 gives an
    // outline of 0.1 and a tracking of 0.02. The fields must stay declared in this order, as the
    // tracking is computed from the outline.
    explicit Typesetter(const TextStyle& style)
        : _style(style), _outline(style.outline / style.size), _tracking(_outline * kTrackingPerOutline) {}

    float Advance(char32_t character) const { return _font.Advance(character) + _tracking; }

    // Gives at least one line, even for empty text, which Extent relies on. A closing line break
    // adds an empty last line.
    std::vector<Line> BreakLines(Characters text, float boxWidth) const {
        std::vector<Line> lines;
        while (true) {
            const std::size_t length = LineLength(text, boxWidth - 2 * _outline);
            lines.push_back({text.first(length), Width(text.first(length))});
            if (length == text.size()) return lines;
            // The space or line break at the cut belongs to neither line, but a word cut in the
            // middle loses nothing.
            text = text.subspan(length + (IsBlank(text[length]) ? 1 : 0));
        }
    }

    /// From the top of the first line's capitals to the last baseline, with the outline.
    Vec2 Extent(const std::vector<Line>& lines) const {
        const float height = _font.CapHeight() + _style.lineSpacing * static_cast<float>(lines.size() - 1);
        return Vec2{std::ranges::max(lines, {}, &Line::width).width, height} + 2 * _outline;
    }

    void Place(const std::vector<Line>& lines, Vec2 box, TextLayout& layout) const {
        const float height = Extent(lines).y;
        // Text at the bottom is raised by the full 0.2, at an alignment of 0.25 by 0.1, and from
        // the middle upwards not at all.
        const float roomForDescenders = std::max(1 - 2 * _style.align.y, 0.0f) * kDescent;
        const float top = (box.y - height) * _style.align.y + roomForDescenders + height;
        Vec2 pen{0, top - _outline - _font.CapHeight()};
        for (const Line& line : lines) {
            // The alignment shares out the free room. In a box 10 wide, a line of 6 with outline
            // 0.1, aligned at 0.5, starts at 0.1 + 3.8 * 0.5 = 2.
            pen.x = _outline + (box.x - 2 * _outline - line.width) * _style.align.x;
            for (const StyledCharacter& styled : line.characters) {
                // Blanks get no glyph, but they still move the pen below.
                if (!IsBlank(styled)) layout.glyphs.push_back({styled, pen * layout.fontSize});
                pen.x += Advance(styled.character);
            }
            pen.y -= _style.lineSpacing;
        }
    }

private:
    static bool IsBlank(const StyledCharacter& styled) { return styled.character == U' ' || styled.character == U'\n'; }

    float Width(Characters characters) const {
        // Starts one tracking short because n characters have n - 1 gaps; the maximum below keeps
        // an empty line at 0.
        float width = -_tracking;
        for (const StyledCharacter& styled : characters) width += Advance(styled.character);
        return std::max(width, 0.0f);
    }

    /// A word that is longer than a line is cut, unless the text can shrink instead.
    std::size_t LineLength(Characters text, float room) const {
        const bool wraps = _style.wrap && _style.fit != TextFit::GrowWidth;
        std::size_t lastSpace = 0;
        float width = -_tracking;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i].character == U'\n') return i;
            if (text[i].character == U' ') lastSpace = i;
            width += Advance(text[i].character);
            // The first character is taken however narrow the room is, or BreakLines would never
            // end.
            if (!wraps || width <= room || i == 0) continue;
            // Zero means that no space was found, so a space at the very start is no place to
            // break.
            if (lastSpace > 0) return lastSpace;
            // With Shrink the long word runs on past the room, which lets LayOutText see the
            // overflow and lower the size.
            if (_style.fit != TextFit::Shrink) return i;
        }
        return text.size();
    }

    const Font& _font = Font::Default();
    const TextStyle& _style;
    float _outline;
    float _tracking;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    if (style.size <= 0) return {};
    const std::vector<StyledCharacter> characters = ParseText(text, style.richText);
    const Typesetter typesetter(style);

    float size = style.size;
    std::vector<Line> lines = typesetter.BreakLines(characters, box.x / size);
    const auto overflows = [&] {
        const Vec2 extent = typesetter.Extent(lines) * size;
        // A side of zero or less sets no limit here.
        return (box.x > 0 && extent.x > box.x) || (box.y > 0 && extent.y > box.y);
    };
    // Stops before passing the smallest size: 11 goes to 9 and stays there. Text that still
    // doesn't fit is left overflowing.
    while (style.fit == TextFit::Shrink && size - kShrinkStep >= kSmallestSize && overflows()) {
        size -= kShrinkStep;
        // Without wrapping the breaks don't depend on the size, so the lines can stay.
        if (style.wrap) lines = typesetter.BreakLines(characters, box.x / size);
    }

    TextLayout layout{size,
                      Vec2{typesetter.Extent(lines).x, style.lineSpacing * static_cast<float>(lines.size())} * size};
    typesetter.Place(lines, box / size, layout);
    return layout;
}

// Counts the tracking after the last character too, unlike a line's width, so the travels of
// consecutive pieces add up.
float PenTravel(std::u32string_view characters, const TextStyle& style) {
    const Typesetter typesetter(style);
    float travel = 0;
    for (const char32_t character : characters) travel += typesetter.Advance(character);
    return travel * style.size;
}

}  // namespace engine::ui
