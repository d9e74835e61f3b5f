#include "engine/ui/draw/Atlas.h"

#include <cstring>

#include "engine/platform/Error.h"

namespace engine::ui {
namespace {

using Pixel = glm::ivec2;

/// A picture is stored with its edge repeated this far, so that filtering never reads a neighbour.
constexpr int kPadding = 1;
constexpr int kLargestSide = Atlas::kPageSize - 4 * kPadding;
/// A sprite is drawn exactly to size this many times. Later sizes go by steps, as it is probably being resized.
constexpr int kMostExactSizes = 16;
constexpr float kSizeStep = 1.4f;

int NextStep(int pixels) {
    return Saturate(std::ceil(std::pow(kSizeStep, std::ceil(std::log(pixels) / std::log(kSizeStep)))));
}

std::size_t ByteIndex(const Bitmap& bitmap, Pixel pixel) {
    return std::size_t{4} * (pixel.y * bitmap.width + pixel.x);
}

/// The corners around all that isn't clear, with one clear pixel for the edge to fade into. The second is exclusive.
std::pair<Pixel, Pixel> InkBounds(const Bitmap& bitmap) {
    const Pixel size{bitmap.width, bitmap.height};
    Pixel low = size;
    Pixel high{0, 0};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (bitmap.rgba[ByteIndex(bitmap, {x, y}) + 3] == 0) continue;
            low = glm::min(low, Pixel{x - 1, y - 1});
            high = glm::max(high, Pixel{x + 2, y + 2});
        }
    }
    return {glm::max(low, 0), glm::min(high, size)};
}

/// What lies outside the source repeats its edge.
Bitmap Crop(const Bitmap& source, Pixel corner, Pixel size) {
    Bitmap crop{size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    const Pixel last{source.width - 1, source.height - 1};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Pixel from = glm::clamp(corner + Pixel{x, y}, Pixel{0, 0}, last);
            std::memcpy(&crop.rgba[ByteIndex(crop, {x, y})], &source.rgba[ByteIndex(source, from)], 4);
        }
    }
    return crop;
}

}  // namespace

Region Atlas::OfSprite(const SpritePtr& sprite, float scale) {
    auto& sizes = _sprites[sprite];
    const auto find = [&sizes](int side) { return std::ranges::find(sizes, side, &std::pair<int, Region>::first); };

    const float naturalSide = std::max(sprite->Size().x, sprite->Size().y);
    int side = std::clamp(RoundToInt(naturalSide * scale), 1, kLargestSide);
    if (find(side) == sizes.end() && Count(sizes) >= kMostExactSizes) side = std::min(NextStep(side), kLargestSide);
    if (const auto known = find(side); known != sizes.end()) return known->second;

    const float storedScale = static_cast<float>(side) / naturalSide;
    return sizes.emplace_back(side, Store(sprite->Rasterize(storedScale), sprite->Size() * storedScale)).second;
}

const Atlas::Glyph& Atlas::OfGlyph(const GlyphSpec& spec) {
    if (const auto known = _glyphs.find(spec); known != _glyphs.end()) return known->second;
    const GlyphBitmap glyph = Font::Default().Rasterize(spec);
    const Vec2 size(glyph.bitmap.width, glyph.bitmap.height);
    return _glyphs[spec] = {Store(glyph.bitmap, size), {glyph.offset, size}};
}

Region Atlas::Solid() {
    if (!_solid) _solid = Store({1, 1, {255, 255, 255, 255}}, {1, 1});
    return *_solid;
}

std::size_t Atlas::SpecHash::operator()(const GlyphSpec& spec) const {
    std::size_t hash = spec.character;
    for (const float length : {spec.size, spec.outline, spec.shift}) hash = hash * 8191 + Saturate(length * 16);
    return hash;
}

Region Atlas::Store(const Bitmap& bitmap, Vec2 extent) {
    const auto [low, high] = InkBounds(bitmap);
    const Pixel size = high - low + 2 * kPadding;
    if (low.x >= high.x || size.x > kPageSize || size.y > kPageSize) return {};

    const Pixel corner = Allocate(size);
    _uploads.push_back({_page, corner, Crop(bitmap, low - kPadding, size)});

    // Rows run downwards in the page and upwards in a region.
    const Vec2 topLeft = corner + kPadding - low;
    const Vec2 page(kPageSize);
    return {
        .page = _page,
        .uv = {Vec2{topLeft.x, topLeft.y + extent.y} / page, Vec2{extent.x, -extent.y} / page},
        .ink = {Vec2(low.x, extent.y - static_cast<float>(high.y)) / extent, Vec2(high - low) / extent},
    };
}

// Each picture goes as near the top as it can.
glm::ivec2 Atlas::Allocate(glm::ivec2 size) {
    const int columns = (size.x + kColumnWidth - 1) / kColumnWidth;
    auto best = _filled.begin();
    int top = kPageSize;
    for (auto first = _filled.begin(); _filled.end() - first >= columns; ++first) {
        const int depth = *std::max_element(first, first + columns);
        if (depth < top) std::tie(best, top) = std::pair(first, depth);
    }
    if (top + size.y > kPageSize) {
        ++_page;
        _filled = {};
        return Allocate(size);
    }
    std::fill_n(best, columns, top + size.y);
    return {(best - _filled.begin()) * kColumnWidth, top};
}

}  // namespace engine::ui
