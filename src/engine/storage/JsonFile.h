#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/reflect/Json.h"

namespace engine {

/// A JSON object on disk that survives crashes and full disks. Nothing here throws: failures are logged.
/// With an empty path there is never a file, and writing does nothing.
class JsonFile {
public:
    /// What is wrong with what a file holds, such as a value of the wrong type; empty when it can all be used.
    using Check = std::function<std::string(const Json& json)>;

    explicit JsonFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// The file, or else its backup, or else nothing. One that can't be read is renamed to `*.corrupt`, and so is a
    /// file that fails `check` when its backup passes. When both fail it, the file is used as it is and the backup set
    /// aside.
    std::optional<Json> Read(const Check& check = {});

    /// Replaces the file whole or not at all, and keeps the previous one as `*.bak`, unless that one was not whole.
    bool Write(const Json& json);

    /// Copies what `Read` read to `*.corrupt`, for when some of it proves unusable. Only the first call does anything.
    /// A file that is copied does not become the backup.
    void KeepCorruptCopy();

private:
    /// Nothing for a file that is missing or can't be read, which is then set aside.
    std::optional<Json> ReadOrSetAside(const std::filesystem::path& path);

    std::filesystem::path _path;
    /// The file that `Read` used, until it is copied or replaced.
    std::filesystem::path _source;
    /// An unreadable file could not be moved away, and must not be written over.
    bool _isBlocked = false;
    /// The file in place is not whole, so the next write leaves the backup as it is.
    bool _keepsBackup = false;
};

}  // namespace engine
