#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;

namespace engine {

class Display;

/// Hands a window's events to the running `Engine`: touches (the mouse is a finger), keys, text, focus and quit
/// requests, SIGINT, SIGTERM and SIGHUP among them.
class WindowEvents {
public:
    /// Catches hang-ups, as `CatchHangUp` does.
    explicit WindowEvents(Display& display);

    /// From here on a hang-up (a closed terminal, a logout) is a quit request that the next `Pump` makes, unless the
    /// program was started to ignore it, and a write to a pipe that nothing reads, or past the file-size limit, fails
    /// rather than ending the program.
    static void CatchHangUp();

    /// Once per frame, before `Engine::Step`.
    void Pump();
    /// Sleeps until there is something to pump.
    static void WaitForEvent();

    bool IsMinimised() const { return _isMinimised; }

private:
    void Handle(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);

    Display& _display;
    /// The system's id of each touch that is down; its place here is its finger number, less one.
    std::vector<std::int64_t> _touchIds;
    bool _isMinimised = false;
};

}  // namespace engine
