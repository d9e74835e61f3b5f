#include "engine/storage/FileSet.h"

#include <fmt/format.h>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/Error.h"
#include "engine/reflect/ParseJson.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordName = "commit.json";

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

FileSet::FileSet(fs::path folder, std::vector<std::string> names, std::shared_ptr<Disk> disk)
    : _folder(std::move(folder)), _names(std::move(names)), _disk(disk ? std::move(disk) : Disk::Machine()) {}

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

bool FileSet::IsThere(const fs::path& path, bool orThrow) const {
    try {
        return _disk->KindOf(path) != Disk::Kind::Nothing;
    } catch (const fs::filesystem_error&) {
        if (orThrow) throw;
        return false;
    }
}

std::string FileSet::ReadText(const fs::path& path) {
    return Disk::Machine()->Read(path);
}

std::optional<Json> FileSet::ReadObject(const fs::path& path) {
    return ParseObject(ReadText(path));
}

std::optional<Json> FileSet::ParseObject(std::string_view text) {
    try {
        Json json = ParseJson(text);
        return json.is_object() ? std::optional(std::move(json)) : std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const Error&) {
        // Nested deeper than any file of the game's.
        return std::nullopt;
    }
}

std::string FileSet::SetAsideMessage(const fs::path& path, const std::string& why, const fs::path& corrupt) {
    return fmt::format("{} {}, and was set aside as {}", path.string(), why, corrupt.filename().string());
}

std::string FileSet::LostBackupsMessage(const fs::filesystem_error& why) {
    return fmt::format("No backups of the saves are kept, since {} could not be made: {}", why.path1().string(),
                       why.code().message());
}

std::string FileSet::UnsyncedFolderMessage(const fs::path& folder) {
    return fmt::format("The file system of {} doesn't sync folders, so a power cut may lose the last save",
                       folder.string());
}

fs::path FileSet::SetAside(const fs::path& path, const std::string& suffix) {
    const fs::path aside = FreeName(path, suffix);
    fs::rename(path, aside);
    return aside;
}

fs::path FileSet::FreeCorruptName(const fs::path& path) {
    return FreeName(path, ".corrupt");
}

fs::path FileSet::FreeName(const fs::path& path, const std::string& suffix) {
    fs::path name = WithSuffix(path, suffix);
    for (int number = 2; Exists(name); ++number) name = WithSuffix(path, fmt::format("{}.{}", suffix, number));
    return name;
}

void FileSet::Step() const {
    if (beforeEachStep) beforeEachStep();
}

void FileSet::WriteSynced(const fs::path& path, std::string_view text) const {
    Step();
    _disk->WriteSynced(path, text);
}

void FileSet::SyncFolder(const CommitReport& report) const {
    Step();
    if (!_disk->SyncFolder(_folder) && report.unsyncedFolder) report.unsyncedFolder();
}

void FileSet::Remove(const fs::path& path) const {
    if (!IsThere(path)) return;
    Step();
    _disk->Remove(path);
}

void FileSet::RemoveFile(const fs::path& path) const {
    if (_disk->KindOf(path) == Disk::Kind::File) Remove(path);
}

bool FileSet::BacksUp(const Commit& commit) const {
    for (int file = 0; file < Count(); ++file) {
        const auto index = static_cast<std::size_t>(file);
        const bool isWhole = index >= commit.isWholeInPlace.size() || commit.isWholeInPlace[index];
        const bool isSetAside = index < commit.setsAside.size() && commit.setsAside[index];
        // A file that neither is nor will be there has no backup to keep, as in a game that only keeps preferences.
        const bool isReplaced = commit.contents.at(index).has_value();
        const bool isThere = IsThere(PathOf(file));
        if (isReplaced != isThere || (isThere && (!isWhole || isSetAside))) return false;
    }
    return true;
}

void FileSet::BackUp(const std::vector<int>& files, const CommitReport& report) const {
    try {
        for (const int file : files) {
            const fs::path path = PathOf(file);
            const fs::path backup = BackupOf(file);
            Remove(backup);
            Step();
            try {
                _disk->Link(path, backup);
            } catch (const fs::filesystem_error&) {
                // A file system without hard links: the backup is a copy, synced before anything relies on it.
                Step();
                _disk->CopySynced(path, backup);
            }
        }
        if (report.backedUp) report.backedUp();
    } catch (const fs::filesystem_error& error) {
        // The pair can't be made: none is kept, rather than one from each of two commits. What isn't a file, such as
        // a folder in the way, is the backup of no commit, and stays.
        for (const int file : files) RemoveFile(BackupOf(file));
        if (report.lostBackups) report.lostBackups(error);
    }
    // A new file that replaced a file in place before its backup was durable could leave one backup of each commit.
    SyncFolder(report);
}

void FileSet::RenameInPlace(const std::vector<int>& files) const {
    for (const int file : files) {
        Step();
        _disk->Rename(TemporaryOf(file), PathOf(file));
    }
}

void FileSet::Write(const Commit& commit, const CommitReport& report) const {
    FinishCutCommit(report);
    const bool backsUp = BacksUp(commit);
    std::vector<int> files;
    for (int file = 0; file < Count(); ++file) {
        const auto index = static_cast<std::size_t>(file);
        if (!commit.contents.at(index)) continue;
        files.push_back(file);
        if (index < commit.setsAside.size() && commit.setsAside[index] && IsThere(PathOf(file))) {
            // Through the first sync below, so that the rename in place can never replace it.
            Step();
            const fs::path corrupt = FreeCorruptName(PathOf(file));
            _disk->Rename(PathOf(file), corrupt);
            if (report.setAside) report.setAside(PathOf(file), corrupt);
        }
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
        // The record and every new file it names are durable before anything relies on them.
        SyncFolder(report);
    } catch (const std::exception&) {
        // Cut before its record was durable: nothing has changed. The record goes first, so that a kill during the
        // clean-up leaves none that names fewer new files than it did; a record left whole anyway finds one missing.
        // Only files: what else is there was never written.
        const auto remove = [this](const fs::path& path) {
            try {
                if (_disk->KindOf(path) == Disk::Kind::File) _disk->Remove(path);
            } catch (const fs::filesystem_error&) {
            }
        };
        remove(RecordPath());
        for (const int file : files) remove(TemporaryOf(file));
        throw;
    }
    if (report.recorded) report.recorded();

    if (backsUp) BackUp(files, report);
    RenameInPlace(files);
    // Every rename is durable before the record goes, which a start would otherwise need to complete them.
    SyncFolder(report);
    // Should this not reach the disk, the next commit or start finds each file that the record names in place.
    Remove(RecordPath());
}

void FileSet::CheckReadable() const {
    const auto check = [this](const fs::path& path) {
        // Only a file that is not there is missing: a folder that can't be searched hides what it holds.
        if (_disk->KindOf(path) != Disk::Kind::Nothing) _disk->Read(path);
    };
    for (int file = 0; file < Count(); ++file) {
        check(PathOf(file));
        check(BackupOf(file));
    }
    // New files are read only when a record names them; any other that isn't a file stays, and is refused too.
    if (!IsThere(RecordPath(), /*orThrow=*/true)) {
        for (int file = 0; file < Count(); ++file) {
            if (_disk->KindOf(TemporaryOf(file)) == Disk::Kind::Other) _disk->Read(TemporaryOf(file));
        }
        return;
    }
    check(RecordPath());
    for (int file = 0; file < Count(); ++file) check(TemporaryOf(file));
}

FileSet::Named FileSet::StateOf(int file, const std::string& fingerprint) const {
    if (IsThere(TemporaryOf(file)) && Fingerprint(_disk->Read(TemporaryOf(file))) == fingerprint)
        return Named::NewFileThere;
    if (IsThere(PathOf(file)) && Fingerprint(_disk->Read(PathOf(file))) == fingerprint) return Named::InPlace;
    return Named::Lost;
}

void FileSet::FinishCutCommit(const CommitReport& report) const {
    const auto tell = [&](const std::string& news) {
        if (report.finishedCut) report.finishedCut(fmt::format("A commit cut short in {} {}", _folder.string(), news));
    };
    // The record goes first, so that a cut here leaves no record that names fewer new files.
    const auto drop = [&](const std::string& news) {
        Remove(RecordPath());
        for (int file = 0; file < Count(); ++file) RemoveFile(TemporaryOf(file));
        tell(news);
    };

    if (!IsThere(RecordPath())) {
        bool isLeft = false;
        for (int file = 0; file < Count(); ++file) isLeft |= _disk->KindOf(TemporaryOf(file)) == Disk::Kind::File;
        // Left by a commit cut before its record. One that can't go fails the write that would take its name.
        if (isLeft) drop("before its record was whole was dropped");
        return;
    }

    const Json record = ParseObject(_disk->Read(RecordPath())).value_or(nullptr);
    if (!record.is_object() || !record.value("files", Json()).is_object() ||
        !record.value("backsUp", Json()).is_boolean()) {
        return drop("before its record was whole was dropped");
    }

    std::vector<int> pending;
    bool isAnyInPlace = false;
    for (int file = 0; file < Count(); ++file) {
        const Json& files = record["files"];
        if (!files.contains(Name(file))) continue;
        const Json& fingerprint = files[Name(file)];
        switch (fingerprint.is_string() ? StateOf(file, fingerprint.get<std::string>()) : Named::Lost) {
            case Named::NewFileThere: pending.push_back(file); break;
            case Named::InPlace: isAnyInPlace = true; break;
            case Named::Lost:
                // Completing the rest would leave the files from two commits.
                return drop(fmt::format("was dropped, since its {} was lost", Name(file)));
        }
    }
    // The backups were durable before the first rename, so they are made again only while none has happened.
    if (record["backsUp"].get<bool>() && !isAnyInPlace && !pending.empty()) BackUp(pending, report);
    RenameInPlace(pending);
    SyncFolder(report);
    Remove(RecordPath());
    for (int file = 0; file < Count(); ++file) RemoveFile(TemporaryOf(file));
    tell("was completed");
}

}  // namespace engine
