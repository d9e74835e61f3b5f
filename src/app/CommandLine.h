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

CommandLine ParseCommandLine(Program program, int argc, const char* const* argv);

}  // namespace app
