#pragma once

#include "app/Driver.h"
#include "engine/platform/Journal.h"
#include "engine/reflect/Json.h"

namespace playtest {

class Words;

/// Turns the playtest tool's commands into calls on a `Driver`.
class Console : public engine::Tracked {
public:
    Console(const app::GameOptions& options, int framesPerSecond);

    /// One line of JSON.
    std::string Answer(const std::string& line);
    bool HasQuit() const { return _hasQuit; }

private:
    engine::Json Run(Words& words);
    void Act(const std::string& command, Words& words);

    std::vector<engine::JournalEntry> _heard;
    app::Driver _driver;
    bool _hasQuit = false;
};

}  // namespace playtest
