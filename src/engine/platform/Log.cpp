/*
 * Sends each message to the Journal whatever its level, and to standard error when a level allows
 * it. Console has an adjustable level, Notices lets warnings through unless the log is silenced,
 * and Write picks one of the two, so a message is printed at most once.
 */
#include "engine/platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/platform/Journal.h"

namespace engine {
namespace {

spdlog::level::level_enum ToLibraryLevel(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return spdlog::level::info;
        case Log::Level::Warning: return spdlog::level::warn;
        case Log::Level::Error: return spdlog::level::err;
        default: return spdlog::level::off;
    }
}

spdlog::logger MakeLogger(spdlog::level::level_enum level) {
    // Static, so that both loggers print through the same sink. The _st kind takes no lock.
    static const auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    spdlog::logger logger("game", sink);
    logger.set_pattern("%T %^%l%$: %v");
    logger.set_level(level);
    return logger;
}

spdlog::logger& Console() {
    static spdlog::logger console = MakeLogger(spdlog::level::err);
    return console;
}

/// Prints the notices that the console's level would hold back.
spdlog::logger& Notices() {
    static spdlog::logger notices = MakeLogger(spdlog::level::warn);
    return notices;
}

}  // namespace

void Log::SetConsoleLevel(Level level) {
    Console().set_level(ToLibraryLevel(level));
    Notices().set_level(level == Level::Silent ? spdlog::level::off : spdlog::level::warn);
}

void Log::Write(Level level, const std::string& message, bool isShown) {
    const spdlog::level::level_enum libraryLevel = ToLibraryLevel(level);
    // With the console at Error, a shown warning fails should_log and goes to Notices; with it at
    // Info, Console prints it.
    spdlog::logger& console = isShown && !Console().should_log(libraryLevel) ? Notices() : Console();
    console.log(libraryLevel, spdlog::string_view_t(message));
    const char* name = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    Journal::Record({.kind = "log", .name = message, .level = name});
}

}  // namespace engine
