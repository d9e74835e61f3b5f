/*
 * Turns the program's arguments into a `CommandLine`, for the game or for the playtest. The
 * options write straight into that object while they are parsed, and the data folder is checked
 * afterwards, once its path is known. A mistake at either stage becomes a CLI11 `ParseError`,
 * which ends in one place as a printed message and an exit code.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/platform/Error.h"
#include "engine/platform/IsoTime.h"
#include "engine/platform/Paths.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StoredFiles.h"

namespace app {
namespace {

void AddGameOptions(CLI::App& parser, CommandLine& line, const std::string& withoutDataDir) {
    // Static because the `--ads` callback reads it during the parse, after this function has
    // returned.
    static const std::map<std::string, sdk::AdsMode> modes = {
        {"placeholder", sdk::AdsMode::Placeholder}, {"none", sdk::AdsMode::None}, {"refuse", sdk::AdsMode::Refuse}};

    GameOptions& game = line.game;
    parser.add_option("--data-dir", game.engine.dataDir, "Where saves go; " + withoutDataDir)->type_name("DIR");
    parser.add_option("--remote-dir", game.publisher.remoteDir, "Where remote.json and its feature files are")
        ->check(CLI::ExistingDirectory)
        ->type_name("DIR");
    // The check runs before the callback, so `at` only sees a mode that is in the map. The emptied
    // description keeps the check's own list of modes out of the help.
    parser
        .add_option_function<std::string>(
            "--ads", [&game](const std::string& mode) { game.publisher.ads = modes.at(mode); },
            "placeholder shows a plain card (the default), none has no advert ready, refuse turns each one down")
        ->check(CLI::IsMember(modes).description(""))
        ->type_name("MODE");
    parser.add_flag("--debug-keys", game.engine.debugKeys, "Let the game see the keyboard (F1: menu, F2: statistics)");
    parser.add_flag("--verbose", line.verbose, "Print the whole log, not only errors");
}

void AddPlaytestOptions(CLI::App& parser, CommandLine& line) {
    GameOptions& game = line.game;
    const auto setCalendar = [&game](const std::string& text) {
        // Text that doesn't parse leaves the start empty, and the error thrown for it is reported
        // like that of any wrong option.
        game.engine.calendarStart = ParseIsoTime(text);
        if (!game.engine.calendarStart) throw CLI::ValidationError("--now", "not a time like 2030-01-01T12:00:00Z");
    };
    parser.add_option("--seed", game.engine.seed, "Seed of the random generator")->capture_default_str();
    // Zero is out of range because a frame lasts 1 / fps seconds.
    parser.add_option("--fps", line.framesPerSecond, "Frames a second")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    parser.add_option_function<std::string>("--now", setCalendar, "The calendar at the start, in ISO 8601");
    parser.add_option("--scene", game.scene, "The scene to open after boot");
}

/// A game that can't save would play on and lose it all, and one that can't read its saves would play a first run over
/// them, so both are refused before a window opens, with nothing in the folder changed. Without `--data-dir` the
/// playtest keeps everything in memory.
void PrepareDataFolder(GameOptions& game, Program program) {
    // A reference, so that the default chosen below reaches the engine's options too.
    std::string& folder = game.engine.dataDir;
    try {
        if (folder.empty() && program == Program::Game) folder = Paths::UserData();
        if (folder.empty()) return;
        // Reading is checked first, so that a folder with unreadable saves is refused before
        // `Prepare` touches it.
        StoredFiles::CheckReadable(folder);
        DataFolder::Prepare(folder);
    } catch (const Error& error) {
        // Rethrown as a CLI11 error, since `ParseCommandLine` catches only those.
        throw CLI::ValidationError(error.what());
    }
}

}  // namespace

CommandLine ParseCommandLine(Program program, int argc, const char* const* argv) {
    const bool isGame = program == Program::Game;
    CLI::App parser(isGame ? "Kestrel: merge car parts, dress your car and race five rivals. The mouse is your finger."
                           : "Plays Kestrel from commands on standard input: see docs/content.md.");
    // The options hold references to its fields, so it must stay in place until the parse is over.
    CommandLine line;
    AddGameOptions(parser, line, isGame ? "by default ~/.local/share/Kestrel" : "by default nowhere");
    // The game doesn't know these options, and refuses them as it does any unknown one.
    if (!isGame) AddPlaytestOptions(parser, line);

    try {
        parser.parse(argc, argv);
        PrepareDataFolder(line.game, program);
    } catch (const CLI::ParseError& error) {
        // `--help` comes here as well, thrown by `parse` before the data folder is looked at.
        // `exit` prints the text and returns 0 for help, or another code for a mistake. The other
        // fields may then be only partly filled, so look at `exitCode` first.
        line.exitCode = parser.exit(error);
    }
    return line;
}

}  // namespace app
