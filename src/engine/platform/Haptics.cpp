/*
 * Plays a preset as a queue of timed pulses. Play replaces the queue and notes the real time, and
 * Run hands each pulse to the motor once its start has passed. The motor is a plain function, so
 * OpenDevice can supply SDL's rumble and other callers something else.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <boost/describe/enum_to_string.hpp>

#include "engine/platform/Journal.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// The first device that can rumble, or null.
std::shared_ptr<SDL_Haptic> OpenRumble() {
    // SDL counts these starts, so each success needs one matching quit: in the deleter when a
    // device is found, at the end when none is.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device) continue;
        if (SDL_HapticRumbleInit(device) == 0) {
            return {device, [](SDL_Haptic* open) {
                        SDL_HapticClose(open);
                        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
                    }};
        }
        SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

}  // namespace

void Haptics::Play(HapticPreset preset) {
    if (preset == HapticPreset::None) return;
    auto& self = Engine::Current().Get<Haptics>();
    self._pulses = PulsesOf(preset);
    self._patternStart = Time::RealNow();
    Journal::Record({.kind = "haptic", .name = boost::describe::enum_to_string(preset, "")});
}

void Haptics::OpenDevice() {
    const std::shared_ptr<SDL_Haptic> device = OpenRumble();
    if (!device) return;
    // The lambda's copy of the pointer keeps the device open until the motor is replaced or
    // destroyed.
    SetMotor([device](float strength, float seconds) {
        SDL_HapticRumblePlay(device.get(), strength, static_cast<Uint32>(seconds * 1000));
    });
}

void Haptics::SetMotor(Motor motor) {
    Engine::Current().Get<Haptics>()._motor = std::move(motor);
}

std::deque<Haptics::Pulse> Haptics::PulsesOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {{0, 0.25f, 0.02f}};
        case HapticPreset::Success: return {{0, 0.4f, 0.04f}, {0.1, 0.9f, 0.09f}};
        case HapticPreset::Warning: return {{0, 0.9f, 0.09f}, {0.2, 0.45f, 0.05f}};
        case HapticPreset::Failure: return {{0, 0.6f, 0.06f}, {0.12, 0.6f, 0.06f}, {0.24, 1, 0.14f}};
        case HapticPreset::LightImpact: return {{0, 0.35f, 0.04f}};
        case HapticPreset::MediumImpact: return {{0, 0.65f, 0.07f}};
        case HapticPreset::HeavyImpact: return {{0, 1, 0.14f}};
        case HapticPreset::None: break;
    }
    return {};
}

void Haptics::Run() {
    // Pulses that fell due during a long frame all go out in one call, in order. Without a motor
    // they are still removed, so a motor set later doesn't play old ones.
    for (; !_pulses.empty() && _patternStart + _pulses.front().start <= Time::RealNow(); _pulses.pop_front())
        if (_motor) _motor(_pulses.front().strength, _pulses.front().seconds);
}

}  // namespace engine
