/*
 * Pins down the conventions of rotations, number conversions and curves by worked values.
 */
#include "engine/math/Curve.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(Rotation, IsLeftHandedAndAppliesZThenXThenY) {
    // With {90, 0, 90} the z turn acts first and takes right to up, then the x turn takes up to
    // forward.
    const struct {
        Vec3 euler, from, to;
    } cases[] = {
        {{0, 90, 0}, kForward, kRight},  {{90, 0, 0}, kForward, -kUp}, {{0, 0, 90}, kRight, kUp},
        {{90, 0, 90}, kRight, kForward}, {{90, 90, 0}, kUp, kRight},
    };
    for (const auto& c : cases) EXPECT_THAT(Euler(c.euler) * c.from, IsNear(c.to));
}

TEST(Rotation, EulerAnglesAndLookRotationInvertEuler) {
    // At x = 90 the y and z turns share an axis, so the last case expects the whole turn in y.
    for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{300, 45, 180}, Vec3{90, 30, 0}}) {
        const Quat rotation = Euler(angles);
        EXPECT_THAT(EulerAngles(rotation), IsNear(angles, 0.05f));
        EXPECT_THAT(LookRotation(rotation * kForward, rotation * kUp) * kRight, IsNear(rotation * kRight));
    }
}

TEST(Conversions, SaturateAndRoundHalvesToEven) {
    EXPECT_EQ(Saturate(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(Saturate<std::int64_t>(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Saturate(std::nan("")), 0);
    EXPECT_EQ(Saturate(-1.9), -1);
    EXPECT_EQ(RoundToInt(44.5), 44);
    EXPECT_EQ(RoundToInt(45.5), 46);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershoot) {
    EXPECT_FLOAT_EQ((Curve{{0, 2}, {1, 4}}).Evaluate(0.25f), 2.5f);

    // The steep rise to 1 and the flat stretch after it tempt a smooth curve past 1. The loop also
    // samples beyond the last key, up to 1.2.
    const Curve curve{{0, 0}, {0.1f, 1}, {1, 1}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.1f), 1);
    for (int i = 0; i <= 120; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1);
}

}  // namespace
}  // namespace engine
