#pragma once

#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/text/Font.h"

namespace engine::ui {

/// Where a picture is in the atlas.
struct Region {
    int page = 0;
    /// The texture coordinates of the whole picture, from its bottom left corner.
    Rect uv;
    /// The part of it that isn't clear, in 0..1; only this much is stored.
    Rect ink;
};

/// Packs sprites and glyphs into square pages as they are asked for. It makes no GL calls: it queues the uploads.
class Atlas {
public:
    static constexpr int kPageSize = 2048;

    struct Glyph {
        Region region;
        /// In pixels from the pen.
        Rect box;
    };

    struct Upload {
        int page;
        glm::ivec2 corner;
        Bitmap bitmap;
    };

    /// The sprite at `scale` times its natural size or, once it has been asked for at many sizes, somewhat more.
    Region OfSprite(const SpritePtr& sprite, float scale);
    const Glyph& OfGlyph(const GlyphSpec& spec);
    /// Plain white.
    Region Solid();

    int PageCount() const { return _page + 1; }
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }

private:
    static constexpr int kColumnWidth = 4;

    struct SpecHash {
        std::size_t operator()(const GlyphSpec& spec) const;
    };

    /// `extent` is how much of the bitmap, from its top left corner, the picture spans.
    Region Store(const Bitmap& bitmap, Vec2 extent);
    glm::ivec2 Allocate(glm::ivec2 size);

    /// By the longer side in pixels.
    std::unordered_map<SpritePtr, std::vector<std::pair<int, Region>>> _sprites;
    std::unordered_map<GlyphSpec, Glyph, SpecHash> _glyphs;
    std::optional<Region> _solid;
    std::vector<Upload> _uploads;

    // Only the last page has room.
    int _page = 0;
    /// How far down each of its columns is taken.
    std::array<int, kPageSize / kColumnWidth> _filled{};
};

}  // namespace engine::ui
