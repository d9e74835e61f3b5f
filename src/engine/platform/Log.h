#pragma once

#include <fmt/core.h>

#include <string>

namespace engine {

/// The game's log. Every message also goes to the `Journal`. An error during ordinary play is a bug.
class Log {
public:
    enum class Level { Info, Warning, Error, Silent };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    /// A warning that the player is to see: printed on standard error at any console level but `Silent`.
    template <class... Args>
    static void Notice(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...), /*isShown=*/true);
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// The least level that is printed on standard error; `Error` at first.
    static void SetConsoleLevel(Level level);

private:
    static void Write(Level level, const std::string& message, bool isShown = false);
};

}  // namespace engine
