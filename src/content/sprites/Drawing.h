#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "content/Palette.h"

namespace content::sprites {

using engine::Color;

/// How a shape is filled and outlined.
struct Style {
    std::optional<Color> fill;
    std::optional<Color> fillBottom;  ///< When set, the fill runs from `fill` at the top to this.
    Color line = palette::Ink;
    float lineWidth = 0;
};

inline constexpr float kOutline = 4.5f;  ///< Round a picture's main shapes.
inline constexpr float kDetail = 2.5f;   ///< Round what lies on them.

/// Lit from above and outlined in ink: the look of every solid thing.
Style Solid(Color color, float outline = kOutline);
Style Flat(Color color, float outline = 0);
Style Line(Color color, float width);
/// A streak of reflected light.
Style Gloss(float width = 3);

/// The point `radius` from the origin, `degrees` clockwise from straight up.
glm::vec2 Polar(float radius, float degrees);
/// The corners of a star about the origin.
std::vector<glm::vec2> StarPoints(int tips, float outer, float inner);

/// Where a group of shapes goes: scaled, then turned clockwise, then moved.
struct Placement {
    float x = 0, y = 0;
    float turn = 0;
    float scale = 1;
    float stretch = 1;  ///< Scales the height alone.
    bool mirrored = false;
};

/// Builds the text of an SVG picture, shape over shape. The origin is top left and y runs down.
class Drawing {
public:
    /// `density` is the number of pixels to a drawing unit.
    explicit Drawing(float width = 128, float height = 128, float density = 2);

    /// `data` is SVG path data.
    void Path(std::string_view data, const Style& style);
    void Rect(float x, float y, float width, float height, float radius, const Style& style);
    void Circle(float x, float y, float radius, const Style& style);
    void Ellipse(float x, float y, float radiusX, float radiusY, const Style& style);
    void Polygon(const std::vector<glm::vec2>& points, const Style& style);
    void Star(float x, float y, float radius, const Style& style);
    /// A thick line with an ink outline.
    void Tube(std::string_view data, Color color, float width, float outline = 3.5f);
    /// A pool of light that fades out towards its edge.
    void Glow(float x, float y, float radiusX, float radiusY, Color color);

    void Group(const Placement& placement, const std::function<void()>& draw);
    /// Draws a half and its mirror image about the vertical line at `axis`, which is x = 0 to `draw`.
    void Mirrored(float axis, const std::function<void()>& draw);
    /// Draws `count` copies evenly turned about the origin.
    void Around(int count, const std::function<void()>& draw);

    std::string Text() const;

private:
    void Shape(std::string_view element, const Style& style);
    std::string FillAttribute(const Style& style);

    float _width, _height, _density;
    int _gradientCount = 0;
    std::string _gradients;
    std::string _shapes;
};

}  // namespace content::sprites
