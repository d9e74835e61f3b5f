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

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%T %^%l%$: %v");
        logger.set_level(spdlog::level::err);
        return logger;
    }();
    return console;
}

}  // namespace

void Log::SetConsoleLevel(Level level) {
    Console().set_level(ToLibraryLevel(level));
}

void Log::Write(Level level, const std::string& message) {
    Console().log(ToLibraryLevel(level), spdlog::string_view_t(message));
    const char* name = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    Journal::Record({.kind = "log", .name = message, .level = name});
}

}  // namespace engine
