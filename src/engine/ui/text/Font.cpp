/*
 * Opens the typefaces with FreeType, measures characters and turns them into white bitmaps. Find
 * settles which face holds a character and remembers the answer; both Advance and Rasterize start
 * from it. Rasterize then loads the glyph into its face's single slot, measures it and adds up the
 * coverage of the outline band and the shape. The cache and the slots change even in const methods
 * and have no lock, so calls must not overlap across threads.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>

#include "engine/platform/Error.h"
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine::ui {
namespace {

/// In order of preference.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return RoundToInt(pixels * 64);
}

using GlyphPtr = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// The cast holds only for glyphs in outline form, such as those from Stroke.
FT_Outline& OutlineOf(const GlyphPtr& glyph) {
    return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

/// The band that a round pen of that radius leaves along the edges of the loaded glyph.
GlyphPtr Stroke(FT_GlyphSlot slot, float radius) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(slot->library, &stroker);
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph glyph = nullptr;
    // On success FT_Glyph_Stroke replaces the glyph and, because of the `true`, frees the
    // unstroked one. If the copy fails, the result is null and Rasterize skips the band.
    if (FT_Get_Glyph(slot, &glyph) == 0) FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
    return {glyph, FT_Done_Glyph};
}

/// Adds the shape's coverage to what is in the picture.
void Cover(FT_Library library, FT_Outline& shape, GlyphBitmap& glyph) {
    Bitmap& picture = glyph.bitmap;
    std::vector<std::uint8_t> coverage(picture.rgba.size() / 4);
    FT_Bitmap target{};
    // A positive pitch makes FreeType write the top row first.
    target.width = target.pitch = picture.width;
    target.rows = picture.height;
    target.buffer = coverage.data();
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    target.num_grays = 256;

    // Brings the picture's bottom left corner to the origin, where FreeType starts the bitmap.
    // This moves the outline itself, so a shape can be covered only once.
    FT_Outline_Translate(&shape, -ToFixed(glyph.offset.x), -ToFixed(glyph.offset.y));
    FT_Outline_Get_Bitmap(library, &shape, &target);
    // All four channels get the same coverage, which is white already multiplied by its alpha.
    // Sums stop at 255, so 200 and 100 don't wrap round.
    for (std::size_t i = 0; i < picture.rgba.size(); ++i)
        picture.rgba[i] = static_cast<std::uint8_t>(std::min(picture.rgba[i] + coverage[i / 4], 255));
}

}  // namespace

const Font& Font::Default() {
    static const Font font;
    return font;
}

Font::Font() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("Cannot start FreeType");
    // Taken into ownership before the faces open, so that a throw below still releases everything.
    _library.reset(library, FT_Done_FreeType);

    for (const char* file : kFontFiles)
        if (FT_Face face = nullptr; FT_New_Face(library, file, 0, &face) == 0) _faces.push_back(face);
    if (_faces.empty()) throw Error("Cannot open the font {}", kFontFiles[0]);

    const FT_Face main = _faces.front();
    // Unscaled metrics are in font units, so dividing by the units per em gives the height for a
    // size of 1.
    FT_Load_Char(main, 'H', FT_LOAD_NO_SCALE);
    _capHeight = static_cast<float>(main->glyph->metrics.horiBearingY) / main->units_per_EM;
}

const Font::Glyph& Font::Find(char32_t character) const {
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;

    const auto holder = std::ranges::find_if(_faces, [=](FT_Face face) { return FT_Get_Char_Index(face, character); });
    // When no face has the character, the last one is used with index 0, its sign for a missing
    // glyph.
    const FT_Face face = holder != _faces.end() ? *holder : _faces.back();
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
    // References into an unordered_map survive later insertions, so callers may keep the result.
    return _glyphs[character] = {face, index, static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
}

GlyphBitmap Font::Rasterize(const GlyphSpec& spec) const {
    const Glyph& glyph = Find(spec.character);
    // With no resolution given, FreeType assumes 72 dots per inch, which makes a point one pixel.
    FT_Set_Char_Size(glyph.face, 0, ToFixed(spec.size), 0, 0);
    // Light hinting puts the baseline and the tops on whole pixels and leaves the widths alone.
    if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    FT_Outline& shape = glyph.face->glyph->outline;
    if (shape.n_points == 0) return {};
    // Must come before the box is measured, or the shifted shape could leave its clear margin.
    FT_Outline_Translate(&shape, ToFixed(spec.shift), 0);

    FT_BBox box;
    FT_Outline_Get_CBox(&shape, &box);
    // A left edge at 96 / 64 = 1.5 with an outline of 1 gives floor(0.5) - 1 = -1, which leaves a
    // clear column.
    const Vec2 low = glm::floor(Vec2(box.xMin, box.yMin) / 64.0f - spec.outline) - 1.0f;
    const glm::ivec2 size = glm::ceil(Vec2(box.xMax, box.yMax) / 64.0f + spec.outline) + 1.0f - low;
    GlyphBitmap result{{size.x, size.y, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)}, low};

    // The band has to be made first, since Cover moves the outline that it is copied from.
    if (spec.outline > 0)
        if (const GlyphPtr band = Stroke(glyph.face->glyph, spec.outline))
            Cover(_library.get(), OutlineOf(band), result);
    Cover(_library.get(), shape, result);
    return result;
}

}  // namespace engine::ui
