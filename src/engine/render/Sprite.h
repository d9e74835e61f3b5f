#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A width on each side of a rectangle.
struct Borders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Borders All(float width) { return {width, width, width, width}; }

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Max() const { return {right, top}; }
    Vec2 Sum() const { return Min() + Max(); }
    bool operator==(const Borders&) const = default;
};

/// Pixels in rows from the top: red, green, blue and alpha bytes, the colour already multiplied by the alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A picture described in SVG. Nothing is read until its size or pixels are asked for, and it is rasterised at whatever
/// size it is shown. The root element's `width` and `height` give its natural size, and an optional
/// `data-borders="left bottom right top"` (or one number) the edges that a sliced image doesn't stretch.
class Sprite {
public:
    using SvgSource = std::function<std::string()>;

    /// The sprite defined under `name`, or else `assets/sprites/<name>.svg`. Throws when there is neither.
    static SpritePtr Load(const std::string& name);
    /// The same, but null when there is neither.
    static SpritePtr Find(const std::string& name);
    /// Makes `name` load the text that `svg` returns.
    static void Define(const std::string& name, SvgSource svg, std::optional<Borders> borders = {});
    /// A new sprite from `assets/sprites/<name>.svg`, or null. `Load` shares one instead.
    static SpritePtr FromFile(const std::string& name);
    /// A sprite that is not listed by name.
    static SpritePtr FromSvg(std::string name, SvgSource svg, std::optional<Borders> borders = {});

    Sprite(std::string name, SvgSource svg, std::optional<Borders> borders);

    const std::string& Name() const { return _name; }
    Vec2 Size() const { return GetDocument().size; }
    /// In the units of `Size`.
    Borders GetBorders() const { return GetDocument().borders; }

    /// The picture at `scale` times its natural size, rounded up to whole pixels.
    Bitmap Rasterize(float scale = 1) const;

private:
    struct Document {
        std::string text;
        Vec2 size;
        Borders borders;
    };

    const Document& GetDocument() const;

    std::string _name;
    SvgSource _svg;
    std::optional<Borders> _borders;
    mutable std::optional<Document> _document;
};

}  // namespace engine
