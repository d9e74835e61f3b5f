#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace engine {

/// One thing that the game put out, other than a picture.
struct JournalEntry {
    std::string kind;  ///< "log", "analytics", "sound", "music", "haptic", "advert" or "url"
    std::string name;
    std::string level;    ///< for "log": "info", "warning" or "error"
    std::string details;  ///< further members, as the text of a JSON object; may be empty
};

/// Lets tests and the playtest tool hear what the game puts out. It keeps nothing itself.
class Journal {
public:
    /// Listeners outlast the `Engine`, so that they hear it start and stop.
    static inline Event<const JournalEntry&> OnRecorded;

    static void Record(const JournalEntry& entry) { OnRecorded.Raise(entry); }
};

}  // namespace engine
