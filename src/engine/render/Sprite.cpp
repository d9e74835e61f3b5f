/*
 * Turns SVG text into a size, borders and premultiplied pixels, each worked out only when asked
 * for. A sprite holds a function that returns its text; `GetDocument` runs it at the first
 * request, reads the root element and keeps the result for later ones. `Rasterize` draws that kept
 * text at a chosen pixel size. Lookup by name goes through `Resources`, while `FromFile` and
 * `FromSvg` build a new sprite at each call.
 */
#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

/// The numbers in an attribute of the root element; none when it is absent.
std::vector<float> RootAttribute(std::string_view svg, std::string_view name) {
    // Without a root element this is the text's length, so the view below is empty and the
    // attribute counts as absent.
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    // The leading space keeps `width` from matching the end of `stroke-width`.
    const std::size_t found = root.find(fmt::format(" {}=", name));
    if (found == std::string_view::npos) return {};

    // The 2 skips the space and the equals sign. For `viewBox="0 0 64 32"` the loop reads four
    // numbers and the closing quote ends it.
    std::istringstream value(std::string(root.substr(found + name.size() + 2)));
    value.ignore();  // the opening quote
    std::vector<float> numbers;
    for (float number; value >> number;) numbers.push_back(number);
    return numbers;
}

Vec2 ReadSize(std::string_view svg) {
    const auto width = RootAttribute(svg, "width");
    const auto height = RootAttribute(svg, "height");
    if (!width.empty() && !height.empty()) return {width[0], height[0]};
    const auto box = RootAttribute(svg, "viewBox");
    // A box of `0 0 64 32` gives 64 x 32. Otherwise the size is zero, which `GetDocument` rejects.
    return box.size() == 4 ? Vec2{box[2], box[3]} : Vec2{};
}

Borders ReadBorders(std::string_view svg) {
    const auto widths = RootAttribute(svg, "data-borders");
    if (widths.size() == 4) return {widths[0], widths[1], widths[2], widths[3]};
    return Borders::All(widths.empty() ? 0 : widths[0]);
}

Bitmap Premultiplied(const SDL_Surface& surface) {
    Bitmap bitmap{surface.w, surface.h, std::vector<std::uint8_t>(std::size_t{4} * surface.w * surface.h)};
    std::uint8_t* to = bitmap.rgba.data();
    for (int y = 0; y < surface.h; ++y) {
        // Rows start `pitch` bytes apart, which may be more than four bytes times the width.
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x, from += 4, to += 4) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so 100.
            for (int channel = 0; channel < 3; ++channel) to[channel] = (from[channel] * from[3] + 127) / 255;
            to[3] = from[3];
        }
    }
    return bitmap;
}

}  // namespace

SpritePtr Sprite::Load(const std::string& name) {
    return Resources<SpritePtr>::Load(name);
}

SpritePtr Sprite::Find(const std::string& name) {
    const SpritePtr* sprite = Resources<SpritePtr>::Find(name);
    return sprite ? *sprite : nullptr;
}

void Sprite::Define(const std::string& name, SvgSource svg, std::optional<Borders> borders) {
    // The closure passes on a copy of `svg`, so it can build the sprite more than once.
    Resources<SpritePtr>::Define(name, [name, svg = std::move(svg), borders] { return FromSvg(name, svg, borders); });
}

SpritePtr Sprite::FromFile(const std::string& name) {
    const std::filesystem::path path = Paths::Assets() / "sprites" / (name + ".svg");
    std::error_code error;
    // An absolute name would replace the assets folder when joined to it, and `..` could climb out
    // of it, so both count as not found. With `error`, a failed check gives false instead of
    // throwing.
    if (name.starts_with('/') || name.find("..") != std::string::npos || !is_regular_file(path, error)) return {};
    return FromSvg(name, [path] { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); });
}

SpritePtr Sprite::FromSvg(std::string name, SvgSource svg, std::optional<Borders> borders) {
    return std::make_shared<Sprite>(std::move(name), std::move(svg), borders);
}

Sprite::Sprite(std::string name, SvgSource svg, std::optional<Borders> borders)
    : _name(std::move(name)), _svg(std::move(svg)), _borders(borders) {}

const Sprite::Document& Sprite::GetDocument() const {
    if (_document) return *_document;
    std::string text = _svg();
    const Vec2 size = ReadSize(text);
    // This comes before anything is kept, so after a throw the next call reads the text again.
    if (size.x <= 0 || size.y <= 0) throw Error("The sprite \"{}\" has no size", _name);
    const Borders borders = _borders ? *_borders : ReadBorders(text);
    return _document.emplace(Document{std::move(text), size, borders});
}

Bitmap Sprite::Rasterize(float scale) const {
    const Document& document = GetDocument();
    // The loader keeps the proportions, so the longer side alone sets the scale, and most exactly.
    const bool isWide = document.size.x >= document.size.y;
    // Taking off 0.01 keeps a rounding error from adding a pixel: 96.001 still gives 96, while
    // 96.64 gives 97.
    const int pixels = std::max(1, Saturate(std::ceil(std::max(document.size.x, document.size.y) * scale - 0.01f)));

    // The stream reads the kept text in place, so the document has to outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(document.text.data(), Count(document.text)), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream.get(), isWide ? pixels : 0, isWide ? 0 : pixels), SDL_FreeSurface);
    if (!surface) throw Error("Cannot draw the sprite \"{}\": {}", _name, IMG_GetError());
    return Premultiplied(*surface);
}

}  // namespace engine
