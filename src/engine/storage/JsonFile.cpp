/*
 * Reads a JSON object with a fall back to its backup, and writes it by way of a temporary file
 * that takes the old one's place. `Read` records which file it used and whether that may become
 * the backup; `Write` and `KeepCorruptCopy` act on that record, so both depend on an earlier
 * `Read`. The helpers below report trouble by throwing or by their result, and the methods turn it
 * into log lines and return values.
 */
#include "engine/storage/JsonFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/reflect/ParseJson.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// An open file whose every failure throws.
class Descriptor {
public:
    // When `open` fails, `Check` throws before the object exists, so the destructor never closes a
    // descriptor of -1.
    Descriptor(const fs::path& path, int flags) : _descriptor(Check(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(_descriptor); }

    // `write` may take only part of the text: of 10 bytes it may take 4, and the loop goes on with
    // the other 6. An interrupted call is tried again before `Check` can take it for a failure.
    void Write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = write(_descriptor, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            text.remove_prefix(static_cast<std::size_t>(Check(written)));
        }
    }

    void Flush() const { Check(fsync(_descriptor)); }

private:
    template <class Result>
    static Result Check(Result result) {
        if (result < 0) throw std::system_error(errno, std::generic_category());
        return result;
    }

    int _descriptor;
};

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    return path += suffix;
}

// A path that can't be examined counts as missing, for the error is dropped.
bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// `*.corrupt`, then `*.corrupt.2` and so on, so that no earlier casualty is lost.
fs::path FreeCorruptName(const fs::path& path) {
    fs::path name = WithSuffix(path, ".corrupt");
    for (int number = 2; Exists(name); ++number) name = WithSuffix(path, fmt::format(".corrupt.{}", number));
    return name;
}

// Text that doesn't parse and JSON that isn't an object, such as `[1]`, both give nothing.
std::optional<Json> ReadObject(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    try {
        Json json = ParseJson(text.str());
        return json.is_object() ? std::optional(std::move(json)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// `why` follows the file's name, as in "can't be read".
bool SetAside(const fs::path& path, const std::string& why) {
    const fs::path corrupt = FreeCorruptName(path);
    std::error_code error;
    fs::rename(path, corrupt, error);
    if (error) {
        Log::Error("{} {}, nor set aside: {}", path.string(), why, error.message());
    } else {
        Log::Error("{} {}, and was set aside as {}", path.string(), why, corrupt.filename().string());
    }
    return !error;
}

bool SetAside(const fs::path& path) {
    return SetAside(path, "can't be read");
}

/// The file stays in place throughout, so a crash at any point leaves it whole.
void BackUp(const fs::path& path) {
    if (!Exists(path)) return;
    const fs::path backup = WithSuffix(path, ".bak");
    // Neither a hard link nor `copy_file` replaces a file that is there, so the old backup has to
    // go first.
    fs::remove(backup);
    std::error_code noLinks;
    fs::create_hard_link(path, backup, noLinks);
    if (noLinks) fs::copy_file(path, backup);
}

// The order matters. The text is flushed before the rename, or a crash could leave the name on a
// file whose contents never reached the disk. The backup is made while the old file still has its
// name.
void Replace(const fs::path& path, const fs::path& temporary, std::string_view text, bool keepsBackup) {
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(text);
    file.Flush();
    if (!keepsBackup) BackUp(path);
    fs::rename(temporary, path);
    // The rename itself lasts only once the folder is synced. A bare `save.json` has no parent
    // path, hence `absolute`.
    Descriptor(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
}

}  // namespace

std::optional<Json> JsonFile::Read(const Check& check) {
    if (_path.empty()) return std::nullopt;
    // Empty for a missing file too, so an empty flaw means a whole file only together with a
    // value.
    const auto flawOf = [&](const std::optional<Json>& json) { return json && check ? check(*json) : std::string(); };

    std::optional<Json> file = ReadOrSetAside(_path);
    const std::string flaw = flawOf(file);
    if (file && flaw.empty()) {
        _source = _path;
        return file;
    }

    const fs::path backupPath = WithSuffix(_path, ".bak");
    std::optional<Json> backup = ReadOrSetAside(backupPath);
    const std::string backupFlaw = flawOf(backup);
    if (backup && backupFlaw.empty()) {
        // Should the flawed file stay in place, it must not become the backup.
        if (file && !SetAside(_path, fmt::format("gives way to its backup ({})", flaw))) _keepsBackup = true;
        _source = backupPath;
        return backup;
    }
    if (!file) {
        if (backup) _source = backupPath;
        return backup;
    }
    // The newer of two flawed files is used, and both are kept.
    if (backup) SetAside(backupPath, fmt::format("is not whole either ({})", backupFlaw));
    _source = _path;
    _keepsBackup = true;
    return file;
}

bool JsonFile::Write(const Json& json) {
    if (_path.empty()) return true;
    // Each write tries again to move the unreadable file away, and gives up while that fails. If
    // the file has gone meanwhile, nothing is left to protect.
    if (_isBlocked && Exists(_path) && !SetAside(_path)) return false;
    _isBlocked = false;

    const fs::path temporary = WithSuffix(_path, ".tmp");
    try {
        // With `replace`, invalid UTF-8 is substituted. Otherwise `dump` would throw an exception
        // that isn't a `std::system_error`, and it would pass the handler below.
        Replace(_path, temporary, json.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + "\n",
                /*keepsBackup=*/_keepsBackup);
        _source.clear();
        _keepsBackup = false;
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Could not write {}: {}", _path.string(), error.code().message());
        unlink(temporary.c_str());
        return false;
    }
}

std::optional<Json> JsonFile::ReadOrSetAside(const fs::path& path) {
    if (!Exists(path)) return std::nullopt;
    std::optional<Json> json = ReadObject(path);
    if (!json && !SetAside(path) && path == _path) _isBlocked = true;
    return json;
}

void JsonFile::KeepCorruptCopy() {
    if (_source.empty()) return;
    // When the backup was read instead, the flag stays as `Read` left it.
    if (_source == _path) _keepsBackup = true;
    std::error_code error;
    fs::copy_file(_source, FreeCorruptName(_path), error);
    if (error) Log::Error("Could not keep a copy of {}: {}", _source.string(), error.message());
    // Cleared even after a failed copy, so that a file with many faults is tried once.
    _source.clear();
}

}  // namespace engine
