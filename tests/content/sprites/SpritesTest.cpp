/*
 * Rasterizes sprites and looks at nothing but which pixels are opaque, to catch pictures that are
 * empty, clipped or too much alike. The fixture defines the sprites, BoardPicture turns a family
 * prefix and a level into a bitmap, and CountPixels runs a test's own predicate over that bitmap's
 * coordinates.
 */
#include "content/sprites/Sprites.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace content {
namespace {

using engine::Bitmap;
using engine::Sprite;

constexpr std::string_view kBoardFamilies[] = {"parts/body_", "parts/engine_", "parts/tires_", "boxes/box_"};

class Sprites : public EngineTest {
protected:
    // Runs before the test body, because Sprite::Load looks sprites up by name and the names have
    // to be defined by then.
    Sprites() { DefineSprites(); }

    static Bitmap BoardPicture(std::string_view family, int level) {
        return Sprite::Load(fmt::format("{}{}", family, level))->Rasterize(0.5f);
    }
};

bool IsOpaque(const Bitmap& bitmap, int x, int y) {
    // Alpha is the last of four bytes per pixel, stored row by row: in a bitmap 10 wide, (3, 2)
    // reads byte 4 * 23 + 3 = 95.
    return bitmap.rgba.at(4 * (y * bitmap.width + x) + 3) > 127;
}

int CountPixels(const Bitmap& bitmap, const std::function<bool(int x, int y)>& matches) {
    int count = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) count += matches(x, y);
    return count;
}

TEST_F(Sprites, EveryOneDrawsSomething) {
    for (const auto& names : {DrawnSpriteNames(), SpriteFileNames()}) {
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) {
            const Bitmap bitmap = Sprite::Load(name)->Rasterize(0.25f);
            EXPECT_GT(CountPixels(bitmap, [&](int x, int y) { return IsOpaque(bitmap, x, y); }), 0) << name;
        }
    }
}

TEST_F(Sprites, NoBoardPictureIsCutOffAtItsEdge) {
    for (const std::string_view family : kBoardFamilies) {
        for (int level = 1; level <= 25; ++level) {
            const Bitmap bitmap = BoardPicture(family, level);
            const auto touchesEdge = [&](int x, int y) {
                const bool isEdge = x == 0 || y == 0 || x == bitmap.width - 1 || y == bitmap.height - 1;
                return isEdge && IsOpaque(bitmap, x, y);
            };
            EXPECT_EQ(CountPixels(bitmap, touchesEdge), 0) << family << level;
        }
    }
}

TEST_F(Sprites, NeighbouringLevelsDifferInOutline) {
    for (const std::string_view family : kBoardFamilies) {
        // Stops at 24 because the body also loads level + 1.
        for (int level = 1; level < 25; ++level) {
            const Bitmap lower = BoardPicture(family, level);
            const Bitmap higher = BoardPicture(family, level + 1);
            // The coordinates come from the lower picture's size but index both bitmaps, so the
            // comparison relies on neighbouring levels having equal dimensions.
            const auto differs = [&](int x, int y) { return IsOpaque(lower, x, y) != IsOpaque(higher, x, y); };
            EXPECT_GT(CountPixels(lower, differs), 150) << family << level;
        }
    }
}

}  // namespace
}  // namespace content
