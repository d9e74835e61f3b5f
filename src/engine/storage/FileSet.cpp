#include "engine/storage/FileSet.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/reflect/ParseJson.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordName = "commit.json";

/// An open file whose every failure throws.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _descriptor(Check(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(_descriptor); }

    void Write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = write(_descriptor, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            text.remove_prefix(static_cast<std::size_t>(Check(written)));
        }
    }

    void Sync() const { Check(fsync(_descriptor)); }

    std::string ReadAll() const {
        std::string text;
        char buffer[1 << 14];
        while (true) {
            const ssize_t read = ::read(_descriptor, buffer, sizeof buffer);
            if (read < 0 && errno == EINTR) continue;
            if (Check(read) == 0) return text;
            text.append(buffer, static_cast<std::size_t>(read));
        }
    }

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

/// What the record names a new file by: enough to tell it from a file that another commit began.
std::string Fingerprint(std::string_view text) {
    // FNV-1a
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return fmt::format("{:016x}-{}", hash, text.size());
}

/// Readable, and whole UTF-8 even where a text is not.
std::string TextOf(const Json& json) {
    return json.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

FileSet::FileSet(fs::path folder, std::vector<std::string> names)
    : _folder(std::move(folder)), _names(std::move(names)) {}

fs::path FileSet::BackupOf(int file) const {
    return WithSuffix(PathOf(file), ".bak");
}

fs::path FileSet::TemporaryOf(int file) const {
    return WithSuffix(PathOf(file), ".tmp");
}

fs::path FileSet::RecordPath() const {
    return _folder / kRecordName;
}

bool FileSet::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string FileSet::ReadText(const fs::path& path) {
    try {
        return Descriptor(path, O_RDONLY).ReadAll();
    } catch (const std::system_error& error) {
        throw fs::filesystem_error("read", path, error.code());
    }
}

std::optional<Json> FileSet::ReadObject(const fs::path& path) {
    const std::string text = ReadText(path);
    try {
        Json json = ParseJson(text);
        return json.is_object() ? std::optional(std::move(json)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string FileSet::SetAsideMessage(const fs::path& path, const std::string& why, const fs::path& corrupt) {
    return fmt::format("{} {}, and was set aside as {}", path.string(), why, corrupt.filename().string());
}

fs::path FileSet::SetAside(const fs::path& path) {
    const fs::path corrupt = FreeCorruptName(path);
    fs::rename(path, corrupt);
    return corrupt;
}

fs::path FileSet::FreeCorruptName(const fs::path& path) {
    fs::path name = WithSuffix(path, ".corrupt");
    for (int number = 2; Exists(name); ++number) name = WithSuffix(path, fmt::format(".corrupt.{}", number));
    return name;
}

void FileSet::Step() const {
    if (beforeEachStep) beforeEachStep();
}

void FileSet::WriteSynced(const fs::path& path, std::string_view text) const {
    try {
        Step();
        const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
        Step();
        file.Write(text);
        Step();
        file.Sync();
    } catch (const std::system_error& error) {
        throw fs::filesystem_error("write", path, error.code());
    }
}

void FileSet::Sync(const fs::path& path) const {
    try {
        Step();
        Descriptor(fs::absolute(path), O_RDONLY).Sync();
    } catch (const std::system_error& error) {
        throw fs::filesystem_error("sync", path, error.code());
    }
}

void FileSet::SyncFolder() const {
    Sync(_folder);
}

void FileSet::Remove(const fs::path& path) const {
    if (!Exists(path)) return;
    Step();
    fs::remove(path);
}

void FileSet::BackUp(const std::vector<int>& files) const {
    for (const int file : files) {
        const fs::path path = PathOf(file);
        const fs::path backup = BackupOf(file);
        Remove(backup);
        Step();
        std::error_code noLinks;
        fs::create_hard_link(path, backup, noLinks);
        if (noLinks) {
            fs::copy_file(path, backup);
            Sync(backup);
        }
    }
}

void FileSet::RenameInPlace(const std::vector<int>& files) const {
    for (const int file : files) {
        Step();
        fs::rename(TemporaryOf(file), PathOf(file));
    }
}

void FileSet::Write(const Commit& commit, const CommitReport& report) const {
    FinishCutCommit();
    std::vector<int> files;
    // The backups are one pair only when every file is in place and replaced.
    bool backsUp = commit.backsUp;
    for (int file = 0; file < Count(); ++file) {
        const auto index = static_cast<std::size_t>(file);
        const bool isReplaced = commit.contents.at(index).has_value();
        if (isReplaced) files.push_back(file);
        if (isReplaced && index < commit.setsAside.size() && commit.setsAside[index] && Exists(PathOf(file))) {
            Step();
            const fs::path corrupt = SetAside(PathOf(file));
            if (report.setAside) report.setAside(PathOf(file), corrupt);
        }
        if (isReplaced != Exists(PathOf(file))) backsUp = false;
    }
    if (files.empty()) return;

    Json record = {{"backsUp", backsUp}, {"files", Json::object()}};
    try {
        for (const int file : files) {
            const std::string text = TextOf(*commit.contents[static_cast<std::size_t>(file)]);
            WriteSynced(TemporaryOf(file), text);
            record["files"][Name(file)] = Fingerprint(text);
        }
        WriteSynced(RecordPath(), record.dump());
        SyncFolder();
    } catch (const std::exception&) {
        // Cut before its record: nothing has changed.
        std::error_code ignored;
        for (const int file : files) fs::remove(TemporaryOf(file), ignored);
        fs::remove(RecordPath(), ignored);
        throw;
    }
    if (report.recorded) report.recorded();

    if (record["backsUp"]) BackUp(files);
    RenameInPlace(files);
    SyncFolder();
    // Should this not reach the disk, the next commit or start finds no new file that the record names.
    Remove(RecordPath());
}

void FileSet::CheckReadable() const {
    const auto check = [](const fs::path& path) {
        // Only a file that is not there is missing: a folder that can't be searched hides what it holds.
        std::error_code error;
        if (fs::status(path, error).type() == fs::file_type::not_found) return;
        if (error) throw fs::filesystem_error("read", path, error);
        ReadText(path);
    };
    for (int file = 0; file < Count(); ++file) {
        check(PathOf(file));
        check(BackupOf(file));
    }
    // New files are read only when a record names them.
    if (!Exists(RecordPath())) return;
    check(RecordPath());
    for (int file = 0; file < Count(); ++file) check(TemporaryOf(file));
}

void FileSet::FinishCutCommit() const {
    if (!Exists(RecordPath())) {
        // Left by a commit cut before its record. One that can't go fails the write that would take its name.
        for (int file = 0; file < Count(); ++file) {
            if (!Exists(TemporaryOf(file))) continue;
            Step();
            std::error_code ignored;
            fs::remove(TemporaryOf(file), ignored);
        }
        return;
    }

    // Null for a record that a kill cut short.
    const Json record = ReadObject(RecordPath()).value_or(nullptr);
    const bool isWhole =
        record.is_object() && record.value("files", Json()).is_object() && record.value("backsUp", Json()).is_boolean();
    std::vector<int> pending;
    int named = 0;
    for (int file = 0; file < Count(); ++file) {
        const fs::path temporary = TemporaryOf(file);
        const Json* fingerprint = nullptr;
        if (isWhole && record["files"].contains(Name(file))) {
            fingerprint = &record["files"][Name(file)];
            ++named;
        }
        if (!Exists(temporary)) continue;
        if (fingerprint && *fingerprint == Fingerprint(ReadText(temporary))) {
            pending.push_back(file);
        } else {
            Remove(temporary);
        }
    }
    if (!pending.empty()) {
        // The backups were made before the first rename, so they are made again only while none has happened.
        if (record["backsUp"] && static_cast<int>(pending.size()) == named) BackUp(pending);
        RenameInPlace(pending);
    }
    Remove(RecordPath());
    SyncFolder();
}

}  // namespace engine
