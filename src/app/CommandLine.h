#pragma once

#include <optional>

#include "app/Game.h"

namespace app {

struct CommandLine {
    GameOptions game;
    int framesPerSecond = 60;
    bool verbose = false;
    /// Set when the program should end at once: after `--help`, or after a mistake has been explained.
    std::optional<int> exitCode;
};

enum class Program { Game, Playtest };

/// Refuses, as it refuses a wrong option, a data folder that can't be written in and a remote folder that isn't one.
/// For the game, fills in the data folder that the user's environment names.
CommandLine ParseCommandLine(Program program, int argc, const char* const* argv);

}  // namespace app
