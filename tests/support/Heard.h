#pragma once

#include <string>
#include <vector>

#include "engine/platform/Journal.h"

/// Keeps what the game puts out (log, analytics, sounds, haptics, adverts, addresses) for a test to look at.
class Heard : public engine::Tracked {
public:
    Heard();

    /// Removes and returns the entries of one kind, in order.
    std::vector<engine::JournalEntry> Take(std::string_view kind);
    std::vector<std::string> TakeNames(std::string_view kind) { return NamesOf(Take(kind)); }
    /// The analytics events, each as its name, a blank and its details.
    std::vector<std::string> TakeReports();

    std::vector<std::string> TakeErrors() { return TakeLog("error"); }
    std::vector<std::string> TakeWarnings() { return TakeLog("warning"); }
    std::vector<std::string> TakeLog(std::string_view level);

private:
    static std::vector<std::string> NamesOf(const std::vector<engine::JournalEntry>& entries);
    std::vector<engine::JournalEntry> TakeWhere(std::string engine::JournalEntry::*field, std::string_view value);

    std::vector<engine::JournalEntry> _entries;
};
