#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/Prelude.h"
#include "engine/scene/Engine.h"
#include "support/Heard.h"

/// A test with a fresh engine. It fails if an error was logged that it didn't take with `heard.TakeErrors()`.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    explicit EngineTest(engine::EngineOptions options = {}) { Restart(std::move(options)); }
    ~EngineTest() override;

    /// Stops the engine without a quit request, and starts another.
    void Restart(engine::EngineOptions options = {});
    void Stop() { _engine.reset(); }

    void Step(int frames = 1);
    /// Runs that much real time at 60 frames a second.
    void Wait(double seconds) { Step(engine::RoundToInt(seconds / kFrame)); }

    Heard heard;

private:
    std::unique_ptr<engine::Engine> _engine;
};

/// `EXPECT_THAT(position, IsNear(Vec3{1, 2, 3}))`.
testing::Matcher<engine::Vec3> IsNear(engine::Vec3 expected, float tolerance = 1e-3f);

namespace glm {
void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);
}  // namespace glm
