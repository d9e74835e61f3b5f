#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The three clocks of the running `Engine`: game time, real time and the calendar. Seconds throughout.
class Time {
public:
    /// Scaled game time since the start, as of this frame.
    static double Now();
    /// Game time since the last frame, or the fixed step inside one. It is 0 while the time scale is.
    static float Delta();

    static double RealNow();
    static float RealDelta();

    static std::chrono::system_clock::time_point Calendar();

    static float Scale();
    /// Takes effect from the next frame. Negative values are ignored.
    static void SetScale(float scale);

    static float FixedStep();
    /// A step of 0 or less keeps the last good one.
    static void SetFixedStep(float seconds);

    static std::int64_t Frame();

    /// The most frames a second that a window shows; never above 60.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
