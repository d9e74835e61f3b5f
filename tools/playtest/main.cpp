#include <iostream>

#include "Console.h"
#include "app/CommandLine.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) try {
    const app::CommandLine line = app::ParseCommandLine(app::Program::Playtest, argc, argv);
    if (line.exitCode) return *line.exitCode;
    if (line.verbose) engine::Log::SetConsoleLevel(engine::Log::Level::Info);

    // Standard output is for answers alone, so what the game itself prints goes to standard error.
    std::ostream answers(std::cout.rdbuf(std::cerr.rdbuf()));
    playtest::Console console(line.game, line.framesPerSecond);
    for (std::string command; !console.HasQuit() && std::getline(std::cin, command);)
        answers << console.Answer(command) << std::endl;
    // A quit whose save failed fails, as the game's does.
    return engine::Application::IsQuitUnsaved() ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
