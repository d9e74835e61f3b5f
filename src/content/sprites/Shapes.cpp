/*
 * Makes stretchable sprites on demand. The public functions hand Sliced a name, a radius, a lip
 * height and a function that paints the layers from back to front. Sliced returns the sprite
 * already known by that name, or else defines it and loads it. The name is the key for reuse, so
 * whatever changes a picture must be part of it.
 */
#include "content/sprites/Shapes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/sprites/Drawing.h"

namespace content::shapes {
namespace {

using namespace palette;
using engine::Borders;
using engine::Sprite;
using engine::SpritePtr;
using sprites::Drawing;
using sprites::Flat;

/// The side of the part that stretches, which is tall enough to hold a smooth gradient.
constexpr float kMiddle = 16;
constexpr float kTileRadius = 26;

/// Warm greys, so that a tinted yellow turns amber in the shade rather than olive.
constexpr Color kFaceShade = Color::Hex(0xf2e6e8);
constexpr Color kLipShade = Color::Hex(0xb099a4);

/// The sprite for `kind` at `radius`, which `draw(drawing, width, height)` paints the first time it is needed.
template <class Draw>
SpritePtr Sliced(std::string_view kind, float radius, float lip, Draw draw) {
    // Rounded up so that the borders are whole pixels and take in the entire curve: a radius of
    // 10.5 gives a corner of 11.
    const float corner = std::ceil(radius);
    const std::string name = fmt::format("shapes/{}_{}", kind, radius);
    if (SpritePtr known = Sprite::Find(name)) return known;

    // Captures by value, because the source may run after Sliced has returned and its locals are
    // gone.
    const auto svg = [=] {
        const float width = 2 * corner + kMiddle;
        Drawing drawing(width, width + lip, 1);
        draw(drawing, width, width + lip);
        return drawing.Text();
    };
    // The lip is added to one border so that it does not stretch. With a radius of 26 and a lip of
    // 14 the picture is 68 by 82, and 82 - 26 - 40 leaves 16 to stretch.
    Sprite::Define(name, svg, Borders{corner, corner + lip, corner, corner});
    return Sprite::Load(name);
}

void Inset(Drawing& drawing, float width, float height, float radius, float by, const sprites::Style& style) {
    // Taking `by` off the radius as well keeps the gap between two nested shapes even round the
    // corners. It stops at 0 when `by` exceeds the radius.
    drawing.Rect(by, by, width - 2 * by, height - 2 * by, std::max(radius - by, 0.0f), style);
}

void DrawKey(Drawing& drawing, float width, float height, float radius, Color color, float lip) {
    Inset(drawing, width, height, radius, 0, Flat(Ink));
    Inset(drawing, width, height, radius, kOutline, Flat(color * kLipShade));
    // Ends `lip` higher than the layer beneath, which leaves a strip of the darker colour showing
    // below the face.
    Inset(drawing, width, height - lip, radius, kOutline, {.fill = color, .fillBottom = color * kFaceShade});
}

std::string Colored(std::string_view kind, Color color) {
    // Three significant digits a channel go into the name. Colours that agree that far, or differ
    // in alpha alone, share one sprite.
    return fmt::format("{}_{:.3}_{:.3}_{:.3}", kind, color.r, color.g, color.b);
}

}  // namespace

SpritePtr Round(float radius) {
    return Sliced("round", radius, 0, [=](Drawing& drawing, float width, float height) {
        Inset(drawing, width, height, radius, 0, Flat(White));
    });
}

SpritePtr Outlined(float radius) {
    return Sliced("outlined", radius, 0, [=](Drawing& drawing, float width, float height) {
        Inset(drawing, width, height, radius, 0, Flat(Ink));
        Inset(drawing, width, height, radius, kOutline, {.fill = White, .fillBottom = kFaceShade});
    });
}

SpritePtr Frame(float radius, float lineWidth) {
    return Sliced(fmt::format("frame_{}", lineWidth), radius, 0, [=](Drawing& drawing, float width, float height) {
        // A stroke is centred on its path, so half its width is the inset that puts its outer edge
        // on the picture's edge: a line of 6 covers 0 to 6.
        Inset(drawing, width, height, radius, lineWidth / 2, sprites::Line(White, lineWidth));
    });
}

SpritePtr Key(float radius, Color color) {
    return Sliced(Colored("key", color), radius, kLip, [=](Drawing& drawing, float width, float height) {
        DrawKey(drawing, width, height, radius, color, kLip);
    });
}

SpritePtr PressedKey(float radius) {
    // Its top corners lie lower, so more of the top is kept from stretching.
    return Sliced(
        "pressed_key", radius + kKeyTravel, kLip - kKeyTravel, [=](Drawing& drawing, float width, float height) {
            // The face drops by 9 while the lip shrinks from 14 to 5, so the key's bottom edge
            // stays where it was.
            drawing.Group({.y = kKeyTravel},
                          [&] { DrawKey(drawing, width, height - kKeyTravel, radius, White, kLip - kKeyTravel); });
        });
}

SpritePtr Bead(float radius) {
    return Sliced("bead", radius, 0, [=](Drawing& drawing, float width, float height) {
        Inset(drawing, width, height, radius, 0, Flat(kFaceShade * kFaceShade));
        // Stops short of the bottom, so a crescent of the shade shows there: 9 high at a radius of
        // 20.
        drawing.Rect(0, 0, width, height - radius * 0.45f, radius, Flat(White));
    });
}

SpritePtr Sheen(float radius) {
    return Sliced("sheen", radius, 0, [=](Drawing& drawing, float width, float height) {
        Inset(drawing, width, height, radius, 0,
              {.fill = White.WithAlpha(0.42f), .fillBottom = White.WithAlpha(0.04f)});
    });
}

SpritePtr Tile(Color color) {
    constexpr float kTileLip = 9;
    return Sliced(Colored("tile", color), kTileRadius, kTileLip, [=](Drawing& drawing, float width, float height) {
        Inset(drawing, width, height, kTileRadius, 0, Flat(Deeper(Darker(color, 0.12f), 0.6f)));
        Inset(drawing, width, height - kTileLip, kTileRadius, 0, Flat(Lighter(color, 0.55f)));
        Inset(drawing, width, height - kTileLip, kTileRadius, 4, {.fill = Lighter(color, 0.2f), .fillBottom = color});
    });
}

}  // namespace content::shapes
