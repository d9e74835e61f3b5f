#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine::ui {

/// One way of drawing one character. Lengths are in the pixels of the picture.
struct GlyphSpec {
    char32_t character = 0;
    float size = 0;
    /// Fattens the shape by this much all round.
    float outline = 0;
    /// How far right of a whole pixel the pen stands.
    float shift = 0;

    bool operator==(const GlyphSpec&) const = default;
};

/// A white character with a clear pixel all round it.
struct GlyphBitmap {
    Bitmap bitmap;
    /// From the pen to the bottom left corner.
    Vec2 offset;
};

/// The game's typeface, with a second one for the characters that it lacks. Measures are for a size of 1.
class Font {
public:
    /// Opened at first use and shared by every `Engine`, since nothing about it depends on a game.
    static const Font& Default();

    float CapHeight() const { return _capHeight; }
    float Advance(char32_t character) const { return Find(character).advance; }

    GlyphBitmap Rasterize(const GlyphSpec& spec) const;

private:
    struct Glyph {
        FT_FaceRec_* face;
        unsigned index;
        float advance;
    };

    Font();

    const Glyph& Find(char32_t character) const;

    /// Owns the faces too.
    std::shared_ptr<FT_LibraryRec_> _library;
    std::vector<FT_FaceRec_*> _faces;
    float _capHeight = 0;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine::ui
