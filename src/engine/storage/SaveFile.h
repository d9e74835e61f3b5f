#pragma once

#include <functional>
#include <string>

#include "engine/reflect/Json.h"
#include "engine/reflect/Value.h"

namespace engine {

/// `save.json`: described records under string keys. It is read at its first use and then worked on in memory, so that
/// any number of `Save` calls reach the disk in one `Flush`. The disk is `StoredFiles`'s.
class SaveFile {
public:
    /// Reads the file, unless that is done: the backup instead when `check` finds fault with the file and none with the
    /// backup. `check` says what is wrong with a file's records, such as `WrongField`; empty when it finds nothing.
    /// Should either file have been read already, `check` only keeps a file in place that fails it from becoming the
    /// backup.
    static void Open(const std::function<std::string(const Json& records)>& check);
    /// The first field of the record under `key` that `scratch` can't take as it stands (of the wrong type, a number
    /// too big for it, a name that nothing has), as "key.field: why"; empty when there is none, or no such record. It
    /// reads into `scratch`.
    static std::string WrongField(const Json& records, const std::string& key, Value scratch);

    /// Whether there was a usable file at the start, or anything has been saved since.
    static bool Exists();
    static bool KeyExists(const std::string& key);

    static void Save(const std::string& key, Value record);

    /// Overwrites the fields of `record` that the file holds. One that it can't take is skipped with an error, and the
    /// file is copied to `save.json.corrupt` and never becomes the backup.
    static void Load(const std::string& key, Value record);

    /// Writes the file at the end of the frame, with the preferences, whole or not at all. A failure is logged and
    /// keeps the old files.
    static void Flush();
};

}  // namespace engine
