/*
 * Sweeps a cross-section along z into a mesh one stretch long, and gives the channels the number
 * of copies that a path needs. The visible lanes and the collision ground are both made by
 * Stretch, which the roadside uses too. Their meshes are static, so all paths share them.
 */
#include "content/models/track/RoadSurface.h"

namespace content {
namespace {

int Stretches(float length) {
    // To the nearest whole number, so 180 gives 9 copies; a very short path still gets one.
    return std::max(1, RoundToInt(length / kRoadStretch));
}

MeshPtr Lanes(int cuts) {
    const std::vector<Vec2> edges = {{8.3f, 0},   {7.35f, 0},  {7.05f, 0},  {2.55f, 0},  {2.25f, 0},
                                     {-2.25f, 0}, {-2.55f, 0}, {-7.05f, 0}, {-7.35f, 0}, {-8.3f, 0}};
    const auto surfaceAt = [cuts](int row, int column) {
        // Dashes fill the first half of the stretch, 10 long whether there are 2 cuts or 4, so
        // level and hilly roads match. Columns count the gaps between edges: 1 and 7 are the outer
        // lines, 3 and 5 the lane dividers.
        const bool isDash = row < cuts / 2;
        const bool isPainted = column == 1 || column == 7 || (isDash && (column == 3 || column == 5));
        if (isPainted) return Surface{.color = Color::Hex(0xf4f6ff), .glow = 0.6f, .tint = 0};
        // Faint bands make the speed show on bare asphalt.
        return Surface{kWhite.Shaded(isDash ? 1 : 0.965f)};
    };
    return Stretch(edges, cuts, surfaceAt).Finish();
}

}  // namespace

Shape Stretch(const std::vector<Vec2>& profile, int cuts, const std::function<Surface(int, int)>& surfaceAt) {
    std::vector<Section> rows(static_cast<std::size_t>(cuts) + 1);
    // One row more than cuts, with the last at exactly `kRoadStretch`, where the next copy begins.
    for (int row = 0; row <= cuts; ++row)
        for (const Vec2& point : profile)
            rows[row].emplace_back(point, kRoadStretch * static_cast<float>(row) / static_cast<float>(cuts));
    return Sheet(rows, surfaceAt);
}

SplineMeshChannel RoadSurface(float length, bool isHilly) {
    static const MeshPtr level = Lanes(2);
    static const MeshPtr hilly = Lanes(4);
    return {.meshes = {isHilly ? hilly : level}, .count = Stretches(length)};
}

SplineMeshChannel RoadCollision(float length) {
    static const MeshPtr mesh = Stretch({{9.4f, 1.2f}, {9.2f, 0}, {0, 0}, {-9.2f, 0}, {-9.4f, 1.2f}}, 4).Finish();
    return {.meshes = {mesh}, .count = Stretches(length)};
}

}  // namespace content
