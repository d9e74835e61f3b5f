#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/DrawList.h"

namespace engine::ui {

/// The space that a graphic paints in.
struct PaintSpace {
    Mat4 toClip;
    /// How many pixels a unit should have in the pictures that are made for it.
    float density = 1;
    /// Set when a unit is exactly `density` pixels of the window and is not turned: the origin's place in those pixels.
    std::optional<Vec2> pixelOrigin;
};

/// What a `Graphic` draws with: it adds pictures from the atlas to a draw list.
class Painter {
public:
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    PaintSpace space;
    Color tint;
    DrawList::Clip clip;
    /// Adds light instead of covering.
    bool isAdditive = false;

    Painter(Atlas& atlas, DrawList& list) : _atlas(atlas), _list(list) {}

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

private:
    glm::u8vec4 Pack(Color color) const;
    DrawList::Vertex MakeVertex(Vec2 point, const Region& picture, Vec2 inPicture, glm::u8vec4 color) const;
    void Add(int page, std::initializer_list<DrawList::Vertex> vertices);

    Atlas& _atlas;
    DrawList& _list;
};

}  // namespace engine::ui
