// Engine loops: a train of exhaust beats that ring in a pipe.

#include <cmath>

#include "content/sounds/recipes/Recipe.h"
#include "content/sounds/synth/Oscillators.h"

namespace content::synth {
namespace {

/// Long enough that the ear finds no pattern in the unevenness.
constexpr float kLoopSeconds = 3;

struct Motor {
    float rpm;  ///< A multiple of 40 fits whole cycles into the loop.
    /// The strength of each cylinder's beat. The more they differ, the more the engine burbles.
    std::vector<float> cylinders;
    float pipeHertz;
    float brightnessHertz;
};

Signal ExhaustBeat(const Motor& motor, float gapSeconds, uint32_t seed) {
    return Sine(2 * gapSeconds, 1 / gapSeconds)
        .Decay(gapSeconds)
        .Add(Sine(0.03f, motor.pipeHertz).Decay(0.006f), 0.7f)
        .Add(Sine(0.02f, motor.pipeHertz * 2.3f).Decay(0.003f), 0.5f)
        .Add(Noise(0.012f, seed).BandPass(1300, 0.8f).Decay(0.003f), 0.7f);
}

Signal Run(const Motor& motor) {
    // A four-stroke engine fires each cylinder once in two turns.
    const float cycles = std::round(motor.rpm / 120 * kLoopSeconds);
    const size_t beats = static_cast<size_t>(cycles) * motor.cylinders.size();
    const float gap = kLoopSeconds / static_cast<float>(beats);
    Dice dice(static_cast<uint32_t>(beats));
    Signal exhaust;
    for (uint32_t i = 0; i < beats; ++i) {
        const float strength = motor.cylinders[i % motor.cylinders.size()] * dice.Between(0.85f, 1);
        exhaust.Add(ExhaustBeat(motor, gap, i), strength, (static_cast<float>(i) + dice.Between(0, 0.04f)) * gap);
    }
    exhaust.WrapAround(kLoopSeconds).Drive(1.3f);
    // The filters ring on into the added silence, and wrapping that round keeps the seam smooth.
    return exhaust.Add(Signal(0.3), 1, kLoopSeconds)
        .LowPass(motor.brightnessHertz)
        .HighPass(45)
        .WrapAround(kLoopSeconds);
}

Recipe Engine(std::string name, Level level, const Motor& motor) {
    return Loop(std::move(name), level, [motor] { return Channels{Run(motor)}; });
}

}  // namespace

std::vector<Recipe> EngineRecipes() {
    const std::vector<float> four = {1, 0.7f, 0.9f, 0.6f};
    const std::vector<float> five = {1, 0.6f, 0.85f, 0.5f, 0.8f};
    const std::vector<float> six = {1, 0.75f, 0.9f, 0.6f, 0.95f, 0.7f};
    const std::vector<float> eight = {1, 0.5f, 0.9f, 0.85f, 0.45f, 0.95f, 0.5f, 0.6f};
    return {
        // A race plays these slower than recorded, so each is its car flat out.
        Engine("PlayerEngine", Level::Engine,
               {.rpm = 4000, .cylinders = six, .pipeHertz = 430, .brightnessHertz = 2200}),
        Engine("NpcEngine0", Level::Hum, {.rpm = 5200, .cylinders = four, .pipeHertz = 540, .brightnessHertz = 2000}),
        Engine("NpcEngine1", Level::Hum, {.rpm = 2200, .cylinders = eight, .pipeHertz = 310, .brightnessHertz = 1400}),
        Engine("NpcEngine2", Level::Hum, {.rpm = 5360, .cylinders = five, .pipeHertz = 470, .brightnessHertz = 1800}),
        Engine("NpcEngine3", Level::Hum, {.rpm = 5240, .cylinders = six, .pipeHertz = 760, .brightnessHertz = 2400}),
        // The two layers of the engine that follows a rev counter.
        Engine("Engine2000", Level::Hum, {.rpm = 2000, .cylinders = four, .pipeHertz = 190, .brightnessHertz = 650}),
        Engine("Engine5000", Level::Hum, {.rpm = 5000, .cylinders = four, .pipeHertz = 380, .brightnessHertz = 1700}),
    };
}

}  // namespace content::synth
