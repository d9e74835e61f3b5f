#include "engine/platform/WindowEvents.h"

#include <SDL.h>
#include <signal.h>

#include "engine/input/InputQueue.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Display.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr std::int64_t kNoTouch = std::numeric_limits<std::int64_t>::min();

/// A touch also comes as a made-up mouse event, which must not count twice.
bool IsRealLeftButton(const SDL_MouseButtonEvent& button) {
    return button.which != SDL_TOUCH_MOUSEID && button.button == SDL_BUTTON_LEFT;
}

bool IsPaste(const SDL_KeyboardEvent& key) {
    return key.type == SDL_KEYDOWN && key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL);
}

volatile sig_atomic_t hasHungUp = 0;

extern "C" void OnHangUp(int /*signal*/) {
    hasHungUp = 1;
}

}  // namespace

WindowEvents::WindowEvents(Display& display) : _display(display) {
    CatchHangUp();
}

void WindowEvents::CatchHangUp() {
    // A log read through a pipe, as by `tee`, may end with the terminal: the quit's save must not die writing a line.
    signal(SIGPIPE, SIG_IGN);
    // A file-size limit makes a write fail, which the storage logs, rather than end the program without its save.
    signal(SIGXFSZ, SIG_IGN);
    // SDL turns SIGINT and SIGTERM into quit requests, but leaves SIGHUP to end the program without a save.
    struct sigaction current {};
    sigaction(SIGHUP, nullptr, &current);
    if (current.sa_handler != SIG_DFL) return;  // nohup, or a handler of the program's own
    struct sigaction action {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}

void WindowEvents::Pump() {
    if (hasHungUp) {
        hasHungUp = 0;
        Application::Quit();
    }

    // Shows and hides a phone's keyboard.
    const bool wantsText = static_cast<bool>(InputQueue::Current().TextFocus());
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::WaitForEvent() {
    // A signal doesn't wake the wait, so it must end now and then.
    constexpr int kMilliseconds = 250;
    SDL_WaitEventTimeout(nullptr, kMilliseconds);
}

void WindowEvents::Handle(const SDL_Event& event) {
    InputQueue& input = InputQueue::Current();
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleTouch(event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (IsRealLeftButton(event.button))
                input.FingerDown(kMouseFinger, _display.WindowToScreen(Vec2(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.FingerMove(kMouseFinger, _display.WindowToScreen(Vec2(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (IsRealLeftButton(event.button)) input.FingerUp(kMouseFinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (IsPaste(event.key)) input.Type(Clipboard::Text());
            if (const std::optional<Key> key = KeyNamed(SDL_GetKeyName(event.key.keysym.sym)))
                event.type == SDL_KEYDOWN ? input.KeyDown(*key) : input.KeyUp(*key);
            break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        default: break;
    }
}

void WindowEvents::HandleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a track pad

    const bool isNew = event.type == SDL_FINGERDOWN;
    auto place = std::ranges::find(_touchIds, isNew ? kNoTouch : touch.fingerId);
    if (place == _touchIds.end()) {
        if (!isNew) return;
        place = _touchIds.insert(place, kNoTouch);
    }
    *place = event.type == SDL_FINGERUP ? kNoTouch : touch.fingerId;

    InputQueue& input = InputQueue::Current();
    const int finger = static_cast<int>(place - _touchIds.begin()) + 1;
    const Vec2 position = _display.WindowToScreen(Vec2{touch.x, touch.y} * _display.WindowSize());
    if (isNew) {
        input.FingerDown(finger, position);
    } else if (event.type == SDL_FINGERMOTION) {
        input.FingerMove(finger, position);
    } else {
        input.FingerUp(finger);
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _isMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _isMinimised = false; break;
        default: break;
    }
}

}  // namespace engine
