#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/PaintList.h"

namespace engine::ui {

/// The space that a graphic paints in.
struct PaintSpace {
    Mat4 toClip;
    /// How many pixels a unit should have in the pictures that are made for it.
    float density = 1;
    /// Set when a unit is exactly `density` pixels of the window and is not turned: the origin's place in those pixels.
    std::optional<Vec2> pixelOrigin;
};

/// What a `Graphic` draws with: it adds pictures from the atlas to a paint list.
class Painter {
public:
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    PaintSpace space;
    Color tint;
    PaintList::Clip clip;

    Painter(Atlas& atlas, PaintList& list) : _atlas(atlas), _list(list) {}

    /// The sprite made sharp for `scale` units to each of its own; plain white for none.
    Region Picture(const SpritePtr& sprite, float scale);

    // Both leave their argument alone while the object is scaled or turned.

    /// Moved and sized onto the window's pixels.
    Rect Snapped(const Rect& rect) const;
    Vec2 WholePixels(Vec2 offset) const;

    /// Stretches `part` of the picture, in 0..1, over `rect`.
    void DrawQuad(const Rect& rect, const Region& picture, Color color, const Rect& part = kWhole);
    /// A fan of triangles cut from the picture as it would lie over `rect`. The points are in 0..1.
    void DrawFan(const Rect& rect, const Region& picture, Color color, std::span<const Vec2> points);
    void DrawGlyph(char32_t character, float size, float outline, Vec2 pen, Color color);
    /// The corners go clockwise from the picture's bottom left. An additive one adds light instead of covering.
    void DrawParticle(std::span<const Vec3, 4> corners, const Region& picture, Color color, bool isAdditive);

private:
    glm::u8vec4 Pack(Color color) const;
    void AddVertex(Vec2 point, const Region& picture, Vec2 inPicture, glm::u8vec4 color);
    /// Makes a fan of the vertices from `first` to the last one.
    void CloseFan(int page, std::size_t first);

    Atlas& _atlas;
    PaintList& _list;
};

}  // namespace engine::ui
