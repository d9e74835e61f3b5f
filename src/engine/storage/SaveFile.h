#pragma once

#include <string>

#include "engine/reflect/Value.h"

namespace engine {

/// `save.json`: described records under string keys. It is read at its first use and then worked on in memory, so that
/// any number of `Save` calls reach the disk in one `Flush`.
class SaveFile {
public:
    /// Whether there was a usable file at the start, or anything has been saved since.
    static bool Exists();
    static bool KeyExists(const std::string& key);

    static void Save(const std::string& key, Value record);

    /// Overwrites the fields of `record` that the file holds. One of the wrong type is skipped with an error, and the
    /// file is copied to `save.json.corrupt`.
    static void Load(const std::string& key, Value record);

    /// Writes the file, whole or not at all. A failure is logged and keeps the old file.
    static bool Flush();
};

}  // namespace engine
