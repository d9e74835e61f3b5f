/*
 * Fills an atlas with squares of mixed sizes until it opens a second page, then checks from the
 * pending uploads that the first page is well used and free of overlaps.
 */
#include "engine/ui/draw/Atlas.h"

#include "support/EngineTest.h"

namespace engine::ui {
namespace {

using Atlases = EngineTest;

TEST_F(Atlases, PicturesOfManySizesPackTightlyAndNeverOverlap) {
    constexpr float kPageArea = Atlas::kPageSize * Atlas::kPageSize;
    Atlas atlas;
    // The fixed seed gives the same run of sizes each time, so the fill ratio below is repeatable.
    RandomStream random(1);
    for (int i = 0; atlas.PageCount() == 1; ++i) {
        const std::string name = fmt::format("square_{}", i);
        Sprite::Define(name, [] { return R"(<svg width="100" height="100"><rect width="100" height="100"/></svg>)"; });
        atlas.OfSprite(Sprite::Load(name), i % 20 == 0 ? random.Range(2.0f, 4.0f) : random.Range(0.1f, 1.0f));
    }

    std::vector<Rect> taken;
    float area = 0;
    for (const Atlas::Upload& upload : atlas.TakeUploads()) {
        const Rect rect{upload.corner, Vec2(upload.bitmap.width, upload.bitmap.height)};
        ASSERT_LE(std::max(rect.Max().x, rect.Max().y), Atlas::kPageSize);
        // Corners on different pages cannot be compared, and the last page has barely begun to
        // fill. The bounds check above still covers its uploads.
        if (upload.page > 0) continue;
        for (const Rect& other : taken) ASSERT_TRUE(rect.Intersection(other).IsEmpty());
        taken.push_back(rect);
        area += rect.size.x * rect.size.y;
    }
    EXPECT_GT(area / kPageArea, 0.6f);
}

}  // namespace
}  // namespace engine::ui
