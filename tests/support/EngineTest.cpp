/*
 * Starts, steps and stops the engine for a test, and checks at the end for errors left untaken.
 */
#include "support/EngineTest.h"

EngineTest::~EngineTest() {
    // Stopping comes first so that errors logged during shutdown count too.
    Stop();
    EXPECT_THAT(heard.TakeErrors(), testing::IsEmpty());
}

void EngineTest::Restart(engine::EngineOptions options) {
    // Otherwise the new engine would be built while the old one still lived.
    Stop();
    _engine = std::make_unique<engine::Engine>(std::move(options));
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine->Step(kFrame);
}

testing::Matcher<engine::Vec3> IsNear(engine::Vec3 expected, float tolerance) {
    return testing::ResultOf(
        "distance to " + testing::PrintToString(expected),
        [expected](engine::Vec3 actual) { return glm::distance(actual, expected); }, testing::Le(tolerance));
}

void glm::PrintTo(const vec2& v, std::ostream* out) {
    *out << fmt::format("({}, {})", v.x, v.y);
}

void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
