/*
 * Runs the game in a window. The command line either ends the program with an exit code or yields
 * the options for Play, which sets up the window, the game and the devices and then loops until a
 * quit. Errors thrown on the way reach main, which prints them and returns 1.
 */
#include <iostream>
#include <random>
#include <thread>

#include "app/CommandLine.h"
#include "app/GameView.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/WindowEvents.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void RunUntilQuit(Game& game, GameView& view) {
    WindowEvents events(view.GetDisplay());
    Clock::time_point lastFrame = Clock::now();
    while (true) {
        events.Pump();
        if (Application::IsQuitting()) return;
        // While minimised, the loop blocks instead of spinning. The clock's last reading stays, so
        // the next step is given the whole pause.
        if (events.IsMinimised()) {
            WindowEvents::WaitForEvent();
            continue;
        }

        const Clock::time_point now = Clock::now();
        game.Step(Seconds(now - lastFrame).count());
        lastFrame = now;
        view.Draw();
        view.GetDisplay().Present();
        // Counts from the frame's start, so work is part of the interval: at 60 frames a second,
        // 10 ms of work leaves about 6.7 ms of sleep.
        std::this_thread::sleep_until(now + Seconds(1.0 / Time::TargetFrameRate()));
    }
}

/// The program's exit status.
int Play(GameOptions options) {
    options.engine.seed = std::random_device()();
    // A hang-up while the game starts is a quit at its first frame.
    WindowEvents::CatchHangUp();

    GameView view({.title = Application::kProductName, .icon = Sprite::FromFile("logo/logo")});
    Game game(options);
    Audio::SetOutput(AudioOutput::Device);
    Haptics::OpenDevice();
    Browser::Enable();
    RunUntilQuit(game, view);
    // As for the other errors, which the log has named.
    return Application::IsQuitUnsaved() ? 1 : 0;
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) try {
    const app::CommandLine line = app::ParseCommandLine(app::Program::Game, argc, argv);
    if (line.exitCode) return *line.exitCode;
    if (line.verbose) engine::Log::SetConsoleLevel(engine::Log::Level::Info);
    return app::Play(line.game);
} catch (const std::exception& error) {
    std::cerr << "kestrel: " << error.what() << '\n';
    return 1;
}
