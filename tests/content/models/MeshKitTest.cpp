/*
 * Checks the mesh kit's shapes by two sums over their triangles, signed volume and summed facing
 * area, and compares them with values worked out by hand. Further tests count vertices after
 * smoothing and measure a clipped decal.
 */
#include <gtest/gtest.h>

#include "content/models/kit/Decal.h"
#include "content/models/kit/Solids.h"

namespace content {
namespace {

/// Positive only for a closed shape whose faces point outwards.
float Volume(const Shape& shape) {
    // Each triangle forms a tetrahedron with the origin, whose sign depends on the winding; on a
    // closed shape the parts outside it cancel out.
    const auto& c = shape.Corners();
    float volume = 0;
    for (std::size_t i = 0; i < c.size(); i += 3)
        volume += glm::dot(c[i].position, glm::cross(c[i + 1].position, c[i + 2].position)) / 6;
    return volume;
}

/// The faces' normals, each as long as its face is large.
Vec3 FacingArea(const Shape& shape) {
    const auto& c = shape.Corners();
    Vec3 sum;
    for (std::size_t i = 0; i < c.size(); i += 3)
        sum += glm::cross(c[i + 1].position - c[i].position, c[i + 2].position - c[i].position) / 2.0f;
    return sum;
}

// Its area is 3, a 2 by 2 square less a 1 by 1 corner, so a depth of 2 gives 6.
const Outline kClockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};

TEST(MeshKit, SolidsAreClosedAndFaceOutwards) {
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", Box({1, 2, 3}, 0.1f), 5.885f},
        {"cylinder", Cylinder(1, 2, 64), 2 * kPi},
        {"cone", Cone(1, 3, 64), kPi},
        {"sphere", Sphere(1, 64, 32), 4 * kPi / 3},
        {"torus", Torus(2, 0.5f, 64, 64), kPi * kPi},
        {"rod", Rod({1, 1, 1}, {1, -2, 1}, 1), 6},
        {"concave extrusion", Extrude(kClockwiseL, 2), 6},
        {"prism", Prism(CounterClockwise(kClockwiseL), 2), 6},
        {"mirrored", BoxBetween({1, 0, 0}, {2, 1, 1}).Mirror(), 2},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Volume(c.shape), c.volume, 0.04f) << c.name;
        // Catches a missing face that the volume can't show, as one whose plane passes through the
        // origin adds nothing there.
        EXPECT_NEAR(glm::length(FacingArea(c.shape)), 0, 1e-3f) << c.name;
    }
}

TEST(MeshKit, FlatFiguresFaceTheirViewer) {
    EXPECT_EQ(FacingArea(Panel(kClockwiseL)), Vec3(0, 0, -3));
    EXPECT_EQ(FacingArea(Patch(kClockwiseL)), Vec3(0, 3, 0));
}

TEST(MeshKit, SmoothingKeepsCreasesAndFinishingSharesCorners) {
    // Cube faces meet at 90 degrees: a limit of 80 keeps 4 corners on each of 6 faces, while 100
    // merges them into 8.
    EXPECT_EQ(Box({1, 1, 1}).Smooth(80).Finish()->vertices.size(), 24u);
    EXPECT_EQ(Box({1, 1, 1}).Smooth(100).Finish()->vertices.size(), 8u);
}

TEST(MeshKit, DecalCoversOnlyTheFacesUnderItsOutline) {
    // The box ends at x = 1.5, which cuts 0.5 off the L's foot and leaves 2.5. The lift of 0.25
    // puts the decal at 1.25.
    const Shape decal = Decal(BoxBetween({0, 0, 0}, {1.5f, 1, 3}), Facing::Top, kClockwiseL, 0.25f);
    EXPECT_NEAR(FacingArea(decal).y, 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(decal.Min().y, 1.25f);
}

}  // namespace
}  // namespace content
