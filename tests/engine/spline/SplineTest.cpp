/*
 * Checks spline paths against shapes whose answers are known beforehand: a near circle through
 * uneven points and a straight line along z. Percent is tested as a share of the length, followed
 * by wrapping, projection and degenerate points. Then come the component that carries a path along
 * with its object, and meshes that are swept or repeated along a path.
 */
#include "engine/spline/Spline.h"

#include "engine/spline/MeshAlongSpline.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr float kRadius = 100;

/// Starts at +z and runs clockwise seen from above, through unevenly spaced points.
SplinePath Circle() {
    std::vector<SplinePoint> points;
    // The gaps run from 10 to 30 degrees. The point at index 4 lies at 90 degrees, a quarter of
    // the lap, whatever the number of points before it.
    for (const float yaw : {0, 10, 40, 60, 90, 120, 130, 160, 190, 220, 240, 270, 300, 330})
        points.push_back({Euler(0, yaw, 0) * kForward * kRadius});
    return SplinePath(points, /*isClosed=*/true);
}

SplinePath Straight() {
    return SplinePath({{{0, 0, 0}}, {{0, 0, 5}}, {{0, 0, 100}}});
}

TEST(SplinePath, PercentIsAShareOfTheLengthHoweverThePointsAreSpaced) {
    const SplinePath circle = Circle();
    EXPECT_NEAR(circle.Length(), 2 * kPi * kRadius, 0.5);
    EXPECT_NEAR(circle.PointPercent(4), 0.25, 1e-3);
    for (const double percent : {0.0, 0.1, 0.25, 0.6, 0.99}) {
        const Quat turn = Euler(0, static_cast<float>(percent * 360), 0);
        const SplineSample sample = circle.Evaluate(percent);
        EXPECT_THAT(sample.position, IsNear(turn * kForward * kRadius, 0.3f)) << percent;
        EXPECT_THAT(sample.forward, IsNear(turn * kRight, 0.01f)) << percent;
        // The right side of a clockwise path points at the centre: at percent 0 the sample lies at
        // +z, heads for +x and has -z on its right.
        EXPECT_THAT(sample.Rotation() * kRight, IsNear(turn * -kForward, 0.01f)) << percent;
    }
}

TEST(SplinePath, TravelGoesPastTheEndWhereAClosedPathWrapsAndAnOpenOneStops) {
    const SplinePath straight = Straight();
    // 0.9 + 30 / 100 = 1.2: the result isn't clamped here. An open path clamps when it is
    // evaluated, and a closed one wraps.
    EXPECT_NEAR(straight.Travel(0.9, 30), 1.2, 1e-6);
    EXPECT_THAT(straight.Evaluate(straight.Travel(0.25, 30)).position, IsNear({0, 0, 55}));
    EXPECT_THAT(straight.Evaluate(1.2).position, IsNear({0, 0, 100}));

    const SplinePath circle = Circle();
    const double lapLater = circle.Travel(0.3, circle.Length());
    EXPECT_NEAR(lapLater, 1.3, 1e-6);
    EXPECT_THAT(circle.Evaluate(lapLater).position, IsNear(circle.Evaluate(0.3).position));
    EXPECT_THAT(circle.Evaluate(-0.7).position, IsNear(circle.Evaluate(0.3).position));
}

TEST(SplinePath, ProjectsOntoTheNearestPlace) {
    // The point lies outside the circle towards -x, which is yaw 270, and 270 / 360 = 0.75.
    EXPECT_NEAR(Circle().Project({-150, 20, 0}).percent, 0.75, 2e-3);
    EXPECT_THAT(Straight().Project({3, 1, 42.3f}).position, IsNear({0, 0, 42.3f}));
    EXPECT_EQ(Straight().Project({0, 0, 500}).percent, 1);
}

TEST(SplinePath, DegeneratePointsStillGiveAUsableSample) {
    const SplinePoint point{{1, 2, 3}};
    const std::vector<SplinePoint> cases[] = {{point}, {point, point}, {point, point, {{1, 9, 3}}}};
    for (const auto& points : cases) {
        const SplinePath path(points);
        EXPECT_THAT(path.Evaluate(path.Travel(0, 0)).position, IsNear(point.position));
        EXPECT_NEAR(glm::length(path.Evaluate(0.5).right), 1, 1e-4);
    }
}

using SplineTest = EngineTest;

TEST_F(SplineTest, FollowsItsObjectAndTakesPointsInWorldSpace) {
    SceneObject& object = SceneObject::Create("Road");
    const Ref<Spline> spline = object.Add<Spline>(std::vector<SplinePoint>{{{0, 0, 0}}, {{0, 0, 10}}});
    EXPECT_FLOAT_EQ(spline->Length(), 10);

    object.SetPosition({5, 0, 0});
    object.SetRotation(Euler(0, 90, 180));
    // The end at (0, 0, 10) is turned to (10, 0, 0) and moved by 5 to x = 15. The roll of 180
    // degrees turns its up side down.
    EXPECT_THAT(spline->Evaluate(1).position, IsNear({15, 0, 0}));
    EXPECT_THAT(spline->Evaluate(1).up, IsNear(-kUp));

    spline->SetPoint(1, {{25, 0, 0}, kUp});
    EXPECT_NEAR(spline->Length(), 20, 1e-4);
    EXPECT_THAT(spline->Evaluate(1).up, IsNear(kUp));
}

MeshPtr FloorTriangle() {
    Mesh mesh{.vertices = std::vector<Vertex>(3), .indices = {0, 1, 2}};
    mesh.vertices[1].position = {0, 0, 1};
    mesh.vertices[2].position = {2, 0, 1};
    return std::make_shared<Mesh>(mesh);
}

TEST(MeshAlongSpline, SweptCopiesJoinAndRepeatedOnesKeepTheirShape) {
    Mesh swept;
    AppendAlongSpline(swept, Circle(), {.meshes = {FloorTriangle()}, .count = 4}, {10, 0, 0});
    ASSERT_EQ(swept.TriangleCount(), 4);
    EXPECT_THAT(swept.vertices[0].position, IsNear({0, 0, 90}, 0.1f));
    // Four copies share the lap, so the far end of the first lies at 90 degrees. The offset and
    // the corner's own x both point inwards: 100 - 10 - 2 = 88.
    EXPECT_THAT(swept.vertices[2].position, IsNear({88, 0, 0}, 0.3f));
    EXPECT_EQ(swept.vertices[1].position, swept.vertices[3].position);

    Mesh repeated;
    AppendAlongSpline(repeated, Straight(),
                      {{FloorTriangle()}, SplineMeshChannel::Mode::Repeat, 2, {0, 3}, {}, /*scale=*/{-1, 1, 1}});
    // The second of two copies sits in the middle of its half, at z = 75, and keeps its length of
    // 1, so this corner is at 76. The mirroring takes its x from 2 to -2.
    EXPECT_THAT(repeated.vertices[5].position, IsNear({-2, 3, 76}));
    const auto corner = [&](int i) { return repeated.vertices[repeated.indices[i]].position; };
    EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0) << "a mirrored copy still faces up";
}

}  // namespace
}  // namespace engine
