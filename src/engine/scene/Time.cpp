/*
 * Reads and sets the clocks of the current `Engine`; nothing is stored here, and the setters
 * ignore or clamp values out of range.
 */
#include "engine/scene/Time.h"

#include "engine/platform/IsoTime.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

Clocks& Current() {
    return Engine::Current().GetClocks();
}

}  // namespace

double Time::Now() {
    return Current().game;
}

float Time::Delta() {
    // With a fixed step of 0.02 in a frame of 0.05, code inside the step reads 0.02 and code
    // outside it 0.05.
    return Current().isInFixedStep ? Current().fixedStep : Current().gameDelta;
}

double Time::RealNow() {
    return Current().real;
}

float Time::RealDelta() {
    return Current().realDelta;
}

std::chrono::system_clock::time_point Time::Calendar() {
    using namespace std::chrono;
    const auto& start = Engine::Current().Options().calendarStart;
    // A set start makes the calendar follow real time: from 12:00:00, a `RealNow` of 90 gives
    // 12:01:30.
    return start ? *start + duration_cast<system_clock::duration>(duration<double>(RealNow())) : ReadCalendarClock();
}

float Time::Scale() {
    return Current().scale;
}

void Time::SetScale(float scale) {
    // NaN fails this comparison too, so the old scale stays.
    if (scale >= 0) Current().scale = scale;
}

float Time::FixedStep() {
    return Current().fixedStep;
}

void Time::SetFixedStep(float seconds) {
    if (seconds > 0) Current().fixedStep = seconds;
}

std::int64_t Time::Frame() {
    return Current().frame;
}

int Time::TargetFrameRate() {
    return Current().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = std::clamp(framesPerSecond, 1, Clocks::kMaxFrameRate);
}

}  // namespace engine
