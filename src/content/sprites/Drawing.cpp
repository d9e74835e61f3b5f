/*
 * Builds an SVG picture as text. The public shape methods end in `Shape`, which appends one
 * element to `_shapes`, while gradients collect in `_gradients` under ids from a shared counter.
 * Groups wrap whatever their callback appends, so nesting calls nests the transforms. `Text` joins
 * the two strings inside the root element and changes nothing, so it can be called at any point
 * outside a group.
 */
#include "content/sprites/Drawing.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

namespace content::sprites {
namespace {

// Expects channels from 0 to 1, as a larger one would need a third digit: 0.5 becomes 128, written
// 80. Alpha is left out, so callers write it as a separate opacity.
std::string Hex(Color color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Stop(float offset, Color color) {
    return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", offset, Hex(color), color.a);
}

}  // namespace

Style Solid(Color color, float outline) {
    // Setting both fills is what makes `FillAttribute` create a gradient.
    return {.fill = palette::Lighter(color, 0.24f), .fillBottom = palette::Deeper(color, 0.3f), .lineWidth = outline};
}

Style Flat(Color color, float outline) {
    return {.fill = color, .lineWidth = outline};
}

Style Line(Color color, float width) {
    // With no fill set, an open path stays a bare stroke instead of being filled in.
    return {.line = color, .lineWidth = width};
}

Style Gloss(float width) {
    return Line(palette::White.WithAlpha(0.7f), width);
}

glm::vec2 Polar(float radius, float degrees) {
    // Since y runs down, the minus sign points 0 degrees up, and 90 degrees comes out as (radius,
    // 0), to the right.
    return {radius * std::sin(glm::radians(degrees)), -radius * std::cos(glm::radians(degrees))};
}

std::vector<glm::vec2> StarPoints(int tips, float outer, float inner) {
    std::vector<glm::vec2> points;
    // Outer and inner corners alternate, starting with a tip straight up. Five tips make 10
    // points, 36 degrees apart.
    for (int i = 0; i < 2 * tips; ++i) points.push_back(Polar(i % 2 == 0 ? outer : inner, 180.0f * i / tips));
    return points;
}

Drawing::Drawing(float width, float height, float density) : _width(width), _height(height), _density(density) {}

void Drawing::Path(std::string_view data, const Style& style) {
    Shape(fmt::format(R"(path d="{}")", data), style);
}

void Drawing::Rect(float x, float y, float width, float height, float radius, const Style& style) {
    Shape(fmt::format(R"(rect x="{}" y="{}" width="{}" height="{}" rx="{}")", x, y, width, height, radius), style);
}

void Drawing::Circle(float x, float y, float radius, const Style& style) {
    Ellipse(x, y, radius, radius, style);
}

void Drawing::Ellipse(float x, float y, float radiusX, float radiusY, const Style& style) {
    Shape(fmt::format(R"(ellipse cx="{}" cy="{}" rx="{}" ry="{}")", x, y, radiusX, radiusY), style);
}

void Drawing::Polygon(const std::vector<glm::vec2>& points, const Style& style) {
    std::string data = "M";
    for (const glm::vec2& point : points) data += fmt::format("{:.2f} {:.2f} ", point.x, point.y);
    Path(data + "Z", style);
}

void Drawing::Star(float x, float y, float radius, const Style& style) {
    Group({.x = x, .y = y}, [&] { Polygon(StarPoints(5, radius, radius / 2), style); });
}

void Drawing::Tube(std::string_view data, Color color, float width, float outline) {
    // The wider ink stroke goes underneath and shows on both sides: a width of 6 with an outline
    // of 3.5 makes it 13 wide. The round caps carry the rim around the ends too.
    Path(data, Line(palette::Ink, width + 2 * outline));
    Path(data, Line(color, width));
}

void Drawing::Glow(float x, float y, float radiusX, float radiusY, Color color) {
    const int id = _gradientCount++;
    // The gradient is defined once for a circle of radius 100 about the origin, and the circle's
    // transform then brings it to size. It keeps its full colour out to 45% of the radius.
    _gradients += fmt::format(
        R"(<radialGradient id="g{}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100">{}{}</radialGradient>)", id,
        Stop(0.45f, color), Stop(1, color.WithAlpha(0)));
    // The rasteriser keeps radial gradients round unless a transform stretches them.
    _shapes += fmt::format(R"svg(<circle transform="translate({} {}) scale({} {})" r="100" fill="url(#g{})"/>)svg", x,
                           y, radiusX / 100, radiusY / 100, id);
}

void Drawing::Group(const Placement& placement, const std::function<void()>& draw) {
    // SVG applies the list from right to left, so a shape is scaled, then turned, then moved.
    // Mirroring negates the x scale alone and therefore happens before the turn.
    _shapes += fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({} {})">)svg", placement.x,
                           placement.y, placement.turn, placement.mirrored ? -placement.scale : placement.scale,
                           placement.scale * placement.stretch);
    draw();
    _shapes += "</g>";
}

void Drawing::Mirrored(float axis, const std::function<void()>& draw) {
    // `draw` runs twice, so it must do the same both times. The mirrored half comes first, and the
    // plain one lies over it where they meet.
    Group({.x = axis, .mirrored = true}, draw);
    Group({.x = axis}, draw);
}

void Drawing::Around(int count, const std::function<void()>& draw) {
    // Five copies stand at 0, 72, 144, 216 and 288 degrees.
    for (int i = 0; i < count; ++i) Group({.turn = 360.0f * i / count}, draw);
}

std::string Drawing::Text() const {
    // The size is in pixels and the view box in drawing units: 128 units at a density of 2 make a
    // picture 256 pixels wide. The caps and joins set here are inherited by every shape.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">)"
                       R"(<defs>{}</defs><g stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)",
                       _width * _density, _height * _density, _width, _height, _gradients, _shapes);
}

void Drawing::Shape(std::string_view element, const Style& style) {
    // `element` is the tag name with its geometry, without the brackets, so that the fill and
    // stroke can be added before the tag is closed.
    _shapes += fmt::format("<{} {}", element, FillAttribute(style));
    if (style.lineWidth > 0) {
        _shapes += fmt::format(R"( stroke="{}" stroke-opacity="{}" stroke-width="{}")", Hex(style.line), style.line.a,
                               style.lineWidth);
    }
    _shapes += "/>";
}

std::string Drawing::FillAttribute(const Style& style) {
    if (!style.fill) return R"(fill="none")";
    // The opacity has to be given here, while a gradient carries it in its stops.
    if (!style.fillBottom) return fmt::format(R"(fill="{}" fill-opacity="{}")", Hex(*style.fill), style.fill->a);

    const int id = _gradientCount++;
    // The percentages refer to the shape's own bounding box, so the shading spans each shape from
    // top to bottom whatever its size, and turns along with its group.
    _gradients += fmt::format(R"(<linearGradient id="g{}" x1="0%" y1="0%" x2="0%" y2="100%">{}{}</linearGradient>)", id,
                              Stop(0, *style.fill), Stop(1, *style.fillBottom));
    // The text contains a bracket followed by a quote, which would end a plain raw string, hence
    // the `svg` delimiter.
    return fmt::format(R"svg(fill="url(#g{})")svg", id);
}

}  // namespace content::sprites
