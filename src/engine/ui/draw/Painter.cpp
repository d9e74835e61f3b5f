/*
 * Turns rectangles, fans, glyphs and particles into vertices, indices and batches of a paint list,
 * with pictures from an atlas. The shapes pack their colour with the tint, append vertices through
 * AddVertex and end with CloseFan, which makes the triangles and extends or opens a batch.
 * DrawGlyph only picks and places a glyph, then hands it to DrawQuad. The space, tint and clip are
 * read during each call, so they must be set before drawing.
 */
#include "engine/ui/draw/Painter.h"

#include "engine/platform/Error.h"

namespace engine::ui {
namespace {

/// Glyphs below this many pixels are made for half-pixel pen positions too, or their spacing would look uneven.
constexpr float kSmallGlyph = 40;
constexpr float kLargestGlyph = 512;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

}  // namespace

Region Painter::Picture(const SpritePtr& sprite, float scale) {
    return sprite ? _atlas.OfSprite(sprite, scale * space.density) : _atlas.Solid();
}

Rect Painter::Snapped(const Rect& rect) const {
    if (!space.pixelOrigin) return rect;
    // Both edges go to their nearest pixels, so rectangles that touch still do. The nudge settles exact halves.
    const auto snap = [this](Vec2 point) {
        // The origin is added before rounding and taken off after, because the pixel grid belongs
        // to the window and not to the object.
        return (glm::round(point * space.density + *space.pixelOrigin + 0.01f) - *space.pixelOrigin) / space.density;
    };
    const Vec2 min = snap(rect.min);
    // The lower bound keeps thin lines from vanishing: at density 2, a height of 0.3 whose edges
    // round to the same pixel stays 0.3 instead of becoming 0.
    return {min, glm::max(snap(rect.Max()) - min, glm::min(rect.size, Vec2(1 / space.density)))};
}

// An offset is a difference between two places, so the origin plays no part in its rounding.
Vec2 Painter::WholePixels(Vec2 offset) const {
    return space.pixelOrigin ? glm::round(offset * space.density) / space.density : offset;
}

void Painter::DrawQuad(const Rect& rect, const Region& picture, Color color, const Rect& part) {
    if (rect.IsEmpty() || picture.ink.IsEmpty()) return;

    // Only the share of the quad that has ink is drawn.
    Vec2 from{0, 0};
    Vec2 to{1, 1};
    for (int axis = 0; axis < 2; ++axis) {
        // Moves the ink into the frame of the part. With a part from 0.5 of size 0.5 and ink from
        // 0.25 to 0.75, the ink runs from -0.25 to 0.25, so only the first half of the rectangle
        // is drawn.
        const float inkFrom = picture.ink.min[axis] - part.min[axis];
        const float inkTo = inkFrom + picture.ink.size[axis];
        if (inkTo <= 0 || inkFrom >= part.size[axis]) return;
        if (inkFrom > 0) from[axis] = inkFrom / part.size[axis];
        if (inkTo < part.size[axis]) to[axis] = inkTo / part.size[axis];
    }

    const glm::u8vec4 packed = Pack(color);
    const std::size_t first = _list.vertices.size();
    for (const Vec2& t : {from, Vec2{to.x, from.y}, to, Vec2{from.x, to.y}})
        AddVertex(rect.min + rect.size * t, picture, part.min + part.size * t, packed);
    CloseFan(picture.page, first);
}

// The first point is the hub of the fan. Unlike in DrawQuad, nothing is trimmed to the ink.
void Painter::DrawFan(const Rect& rect, const Region& picture, Color color, std::span<const Vec2> points) {
    const glm::u8vec4 packed = Pack(color);
    const std::size_t first = _list.vertices.size();
    for (const Vec2& t : points) AddVertex(rect.min + rect.size * t, picture, t, packed);
    CloseFan(picture.page, first);
}

void Painter::DrawGlyph(char32_t character, float size, float outline, Vec2 pen, Color color) {
    // Past the limit the glyph is made smaller and stretched: size 300 at density 2 gets 512 /
    // 300, about 1.71, instead.
    const float density = std::min(space.density, kLargestGlyph / size);
    // Quarter-pixel steps let nearly equal sizes share a spec: 23.9 and 24 both give 24.
    GlyphSpec spec{character, RoundTo(size * density, 0.25f), RoundTo(outline * density, 0.25f)};
    if (space.pixelOrigin && density == space.density) {
        const Vec2 pixel = pen * density + *space.pixelOrigin;
        // A pen at 10.3 goes to 10.5 for a small glyph, which gives a shift of 0.5 from pixel 10,
        // and to 10 for a large one.
        const float x = RoundTo(pixel.x, spec.size < kSmallGlyph ? 0.5f : 1);
        spec.shift = x - std::floor(x);
        pen = (Vec2{std::floor(x), std::round(pixel.y + 0.01f)} - *space.pixelOrigin) / density;
    }
    const Atlas::Glyph& glyph = _atlas.OfGlyph(spec);
    DrawQuad({pen + glyph.box.min / density, glyph.box.size / density}, glyph.region, color);
}

void Painter::DrawParticle(std::span<const Vec3, 4> corners, const Region& picture, Color color, bool isAdditive) {
    glm::u8vec4 packed = Pack(color);
    // This must follow Pack, which would otherwise multiply the colour by zero as well. Under the
    // usual blend for premultiplied colours, zero alpha leaves what lies behind undimmed.
    if (isAdditive) packed.a = 0;

    // The third corner is not read, so the four are taken to form a parallelogram. Depth is
    // dropped here too.
    const Vec2 origin = corners[0];
    const Vec2 up = corners[1] - corners[0];
    const Vec2 right = corners[3] - corners[0];
    const Vec2 from = glm::max(picture.ink.min, 0.0f);
    const Vec2 to = glm::min(picture.ink.Max(), 1.0f);
    const std::size_t first = _list.vertices.size();
    for (const Vec2& t : {from, Vec2{to.x, from.y}, to, Vec2{from.x, to.y}})
        AddVertex(origin + right * t.x + up * t.y, picture, t, packed);
    CloseFan(picture.page, first);
}

glm::u8vec4 Painter::Pack(Color color) const {
    color = color * tint;
    const Vec4 straight = glm::clamp(Vec4{color.r, color.g, color.b, color.a}, 0.0f, 1.0f);
    // Adding a half makes the cut to whole bytes round to nearest: 127.5 becomes 128.
    return Vec4{Vec3(straight) * straight.a, straight.a} * 255.0f + 0.5f;
}

void Painter::AddVertex(Vec2 point, const Region& picture, Vec2 inPicture, glm::u8vec4 color) {
    // Graphics are flat, so the matrix's third column, for z, is left out.
    const Vec4 position = space.toClip[0] * point.x + space.toClip[1] * point.y + space.toClip[3];
    _list.vertices.push_back({position, picture.uv.min + picture.uv.size * inPicture, color});
}

void Painter::CloseFan(int page, std::size_t first) {
    auto& batches = _list.batches;
    if (batches.empty() || batches.back().page != page || batches.back().clip != clip)
        batches.push_back({page, clip, Count(_list.indices)});
    // Four vertices from 8 on give the triangles 8, 9, 10 and 8, 10, 11. Fewer than three give
    // none.
    for (std::size_t last = first + 2; last < _list.vertices.size(); ++last)
        for (const std::size_t index : {first, last - 1, last})
            _list.indices.push_back(static_cast<std::uint32_t>(index));
    batches.back().indexCount = Count(_list.indices) - batches.back().firstIndex;
}

}  // namespace engine::ui
