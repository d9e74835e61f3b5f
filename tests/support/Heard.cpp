/*
 * Stores journal entries as they are recorded and hands them out by kind or level. Taking removes
 * them, so a second take returns only what has come in since.
 */
#include "support/Heard.h"

#include <algorithm>

using engine::JournalEntry;

Heard::Heard() {
    engine::Journal::OnRecorded.Add(this, [this](const JournalEntry& entry) { _entries.push_back(entry); });
}

std::vector<JournalEntry> Heard::Take(std::string_view kind) {
    return TakeWhere(&JournalEntry::kind, kind);
}

std::vector<std::string> Heard::TakeReports() {
    std::vector<std::string> reports;
    for (const JournalEntry& entry : Take("analytics")) reports.push_back(entry.name + " " + entry.details);
    return reports;
}

std::vector<std::string> Heard::TakeLog(std::string_view level) {
    return NamesOf(TakeWhere(&JournalEntry::level, level));
}

std::vector<JournalEntry> Heard::TakeWhere(std::string JournalEntry::*field, std::string_view value) {
    // Moves the entries that don't match to the front and returns the range of those that do.
    // Being stable, it keeps both groups in recorded order, and what is left needs no sorting.
    const auto taken = std::ranges::stable_partition(_entries, [&](const auto& e) { return e.*field != value; });
    std::vector<JournalEntry> result(taken.begin(), taken.end());
    _entries.erase(taken.begin(), taken.end());
    return result;
}

std::vector<std::string> Heard::NamesOf(const std::vector<JournalEntry>& entries) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const JournalEntry& entry : entries) names.push_back(entry.name);
    return names;
}
