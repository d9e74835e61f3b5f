#pragma once

#include <filesystem>
#include <optional>

#include "engine/reflect/Json.h"

namespace engine {

/// A JSON object on disk that survives crashes and full disks. Nothing here throws: failures are logged.
/// With an empty path there is never a file, and writing does nothing.
class JsonFile {
public:
    explicit JsonFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// The file, or else its backup, or else nothing. One that can't be read is renamed to `*.corrupt`.
    std::optional<Json> Read();

    /// Replaces the file whole or not at all, and keeps the previous one as `*.bak`.
    bool Write(const Json& json);

    /// Copies what `Read` read to `*.corrupt`, for when some of it proves unusable. Only the first call does anything.
    void KeepCorruptCopy();

private:
    std::filesystem::path _path;
    /// The file that `Read` used, until it is copied or replaced.
    std::filesystem::path _source;
    /// An unreadable file could not be moved away, and must not be written over.
    bool _isBlocked = false;
};

}  // namespace engine
