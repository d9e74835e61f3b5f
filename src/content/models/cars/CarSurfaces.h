/*
 * Gives each car material its colour, gloss, glow and tint. The tint also works as a mark:
 * HalfHull leaves corners with tint 0 unshaded, and StickerSheet keeps only corners above 0, so
 * stickers lie on paint alone.
 */
#pragma once

#include "content/models/kit/Shape.h"

/// What cars are made of. Only `Paint` takes the material's colour.
namespace content::car_surface {

constexpr Surface Untinted(Color color, float gloss = 0, float glow = 0) {
    return {.color = color, .gloss = gloss, .glow = glow, .tint = 0};
}

inline constexpr Surface Paint{.color = kWhite, .gloss = 1};
// HalfCabin recognises its glass by this exact colour, so Paint and Carbon, which it also uses,
// must keep different ones.
inline constexpr Surface Glass = Untinted(Color::Hex(0x6cc8ff), 1, 0.6f);
inline constexpr Surface Glint = Untinted(Color::Hex(0xcdeeff), 1, 0.8f);
inline constexpr Surface Plastic = Untinted(Color::Hex(0x262c45), 0.25f);
inline constexpr Surface Carbon = Untinted(Color::Hex(0x2d3454), 0.7f);
inline constexpr Surface Hollow = Untinted(Color::Hex(0x0d1022));
inline constexpr Surface Chrome = Untinted(Color::Hex(0xdde6f8), 1, 0.15f);
inline constexpr Surface Enamel = Untinted(Color::Hex(0xfffaf0), 0.8f, 0.1f);
inline constexpr Surface Rubber = Untinted(Color::Hex(0x2b2f42), 0.15f);
inline constexpr Surface HeadLight = Untinted(Color::Hex(0xfffbe0), 0.5f, 1);
inline constexpr Surface IceLight = Untinted(Color::Hex(0xc8f6ff), 0.5f, 1);
inline constexpr Surface TailLight = Untinted(Color::Hex(0xff3b3b), 0.5f, 1);
inline constexpr Surface AmberLight = Untinted(Color::Hex(0xffb52e), 0.5f, 1);

}  // namespace content::car_surface
