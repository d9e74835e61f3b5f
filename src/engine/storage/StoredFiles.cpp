#include "engine/storage/StoredFiles.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Error.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/CommitWriter.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kNames = {"save.json", "prefs.json"};

/// A file as it was found.
struct Found {
    /// Nothing when it is missing or can't be read.
    std::optional<Json> json;
    /// What its check found wrong.
    std::string flaw;

    bool IsWhole() const { return json && flaw.empty(); }
};

/// Why the game can't play on the saves in `folder`: `what` follows them, as in "can't be read".
std::string RefusalText(const fs::path& folder, const char* what, const fs::filesystem_error& error) {
    return fmt::format("The saves in {} {}: {}: {}", folder.string(), what, error.path1().filename().string(),
                       error.code().message());
}

/// A file that the system refuses to read is no damaged one: a first run in its place would be written over it.
std::string RefusalToRead(const fs::path& folder, const fs::filesystem_error& error) {
    return RefusalText(folder, "can't be read", error);
}

/// `why` follows the file's name, as `FileSet::kNotAnObject` does.
bool SetAside(const fs::path& path, const std::string& why) {
    try {
        Log::Error("{}", FileSet::SetAsideMessage(path, why, FileSet::SetAside(path)));
        return true;
    } catch (const fs::filesystem_error& error) {
        Log::Error("{} {}, nor set aside: {}", path.string(), why, error.code().message());
        return false;
    }
}

/// One that doesn't hold a JSON object is set aside; `isBlocked` tells when that fails, so that the file is never
/// written over. Throws a `std::filesystem::filesystem_error` when the system refuses to read it.
Found Read(const fs::path& path, const StoredFiles::Check& check, bool* isBlocked = nullptr) {
    if (!FileSet::Exists(path)) return {};
    Found found{FileSet::ReadObject(path)};
    if (!found.json) {
        if (!SetAside(path, FileSet::kNotAnObject) && isBlocked) *isBlocked = true;
    } else if (check) {
        found.flaw = check(*found.json);
    }
    return found;
}

std::int64_t Frame() {
    return Engine::Current().GetClocks().frame;
}

/// The first's flaw, or else the second's.
StoredFiles::Check Both(StoredFiles::Check first, StoredFiles::Check second) {
    if (!first) return second;
    return [first = std::move(first), second = std::move(second)](const Json& json) {
        std::string flaw = first(json);
        return flaw.empty() ? second(json) : flaw;
    };
}

}  // namespace

struct StoredFiles::Entry {
    fs::path path;
    fs::path backup;
    Check check;
    /// What the file held at the start, and what is written while no one owns it.
    std::optional<Json> loaded;
    /// The file that `Open` read, until the first commit.
    fs::path source;
    /// A file in place that can't be read and couldn't be moved away, which must not be written over.
    bool isBlocked = false;
    Content content;
};

StoredFiles::StoredFiles()
    : System(Phase::Storage), _files(DataFolder::Folder(), kNames, Engine::Current().Options().disk) {
    for (int file = 0; file < _files.Count(); ++file)
        _entries.push_back({.path = _files.PathOf(file), .backup = _files.BackupOf(file)});
    At(File::Prefs).check = &Prefs::FirstStrangeValue;
    if (_files.Folder().empty()) return;
    CheckReadable(_files.Folder());
    // Playing on would read one file from each of two commits, and the next commit would keep them so.
    const auto warn = [](const std::string& news) { Log::Warning("{}", news); };
    try {
        _files.FinishCutCommit({
            .finishedCut = warn,
            .lostBackups = [&](const fs::filesystem_error& why) { warn(FileSet::LostBackupsMessage(why)); },
            .unsyncedFolder = [&] { warn(FileSet::UnsyncedFolderMessage(_files.Folder())); },
        });
    } catch (const fs::filesystem_error& error) {
        throw Error("{}", RefusalText(_files.Folder(), "can't be brought back whole", error));
    }
    _writer = std::make_unique<CommitWriter>(_files, DataFolder::Claim());
}

StoredFiles::~StoredFiles() {
    WaitForDisk();
}

void StoredFiles::CheckReadable(const fs::path& folder) {
    try {
        FileSet(folder, kNames).CheckReadable();
    } catch (const fs::filesystem_error& error) {
        throw Error("{}", RefusalToRead(folder, error));
    }
}

StoredFiles& StoredFiles::Get() {
    return Engine::Current().Get<StoredFiles>();
}

StoredFiles::Entry& StoredFiles::At(File file) {
    return _entries.at(static_cast<std::size_t>(file));
}

std::optional<Json> StoredFiles::Open(File file, const Check& check) {
    Entry& entry = At(file);
    if (check) entry.check = Both(entry.check, check);
    if (!_isRead) {
        ReadAll();
    } else if (!_refusal.empty()) {
        throw Error("{}", _refusal);
    } else if (check) {
        WeighLate(entry, check);
    }
    return entry.loaded;
}

void StoredFiles::ReadAll() {
    _isRead = true;
    if (_files.Folder().empty()) return;
    try {
        // All of them first, so that a refusal finds every file as it was.
        _files.CheckReadable();
        ReadFiles();
    } catch (const fs::filesystem_error& error) {
        // The caller may log this and play on, on nothing read: no commit may then write over what is there.
        _writer.reset();
        _refusal = RefusalToRead(_files.Folder(), error);
        throw Error("{}", _refusal);
    }
}

void StoredFiles::ReadFiles() {
    std::vector<Found> current;
    for (Entry& entry : _entries) current.push_back(Read(entry.path, entry.check, &entry.isBlocked));
    if (std::ranges::all_of(current, &Found::IsWhole)) {
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            _entries[i].loaded = std::move(current[i].json);
            _entries[i].source = _entries[i].path;
        }
        return;
    }

    std::vector<Found> backups;
    bool fallsBack = false;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        backups.push_back(Read(_entries[i].backup, _entries[i].check));
        fallsBack |= !current[i].IsWhole() && backups[i].IsWhole();
    }
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        Found& file = current[i];
        Found& backup = backups[i];
        if (fallsBack && backup.IsWhole()) {
            // Both files come from the commit before: one that is whole stays in place, but is not its backup.
            if (!file.IsWhole() && file.json)
                SetAside(entry.path, fmt::format("gives way to its backup ({})", file.flaw));
            if (file.IsWhole()) Log::Warning("{} gives way to its backup, with the other file", entry.path.string());
            if (FileSet::Exists(entry.path)) _backsUp = false;
            entry.loaded = std::move(backup.json);
            entry.source = entry.backup;
        } else if (file.IsWhole() || (file.json && !backup.json)) {
            entry.loaded = std::move(file.json);
            entry.source = entry.path;
            if (!file.IsWhole()) _backsUp = false;
        } else if (file.json) {
            // The newer of two flawed files is used, and both are kept.
            SetAside(entry.backup, fmt::format("is not whole either ({})", backup.flaw));
            entry.loaded = std::move(file.json);
            entry.source = entry.path;
            _backsUp = false;
        } else if (backup.json) {
            entry.loaded = std::move(backup.json);
            entry.source = entry.backup;
        }
    }
}

void StoredFiles::WeighLate(const Entry& entry, const Check& check) {
    // What was read is played on; should the file in place fail the check, it must not become the backup.
    if (entry.loaded && entry.source == entry.path && !check(*entry.loaded).empty()) _backsUp = false;
}

void StoredFiles::KeepCorruptCopy(File file) {
    Entry& entry = At(file);
    if (entry.source.empty()) return;
    if (entry.source == entry.path) _backsUp = false;
    std::error_code error;
    fs::copy_file(entry.source, FileSet::FreeCorruptName(entry.path), error);
    if (error) Log::Error("Could not keep a copy of {}: {}", entry.source.string(), error.message());
    entry.source.clear();
}

void StoredFiles::Own(File file, Content content) {
    At(file).content = std::move(content);
}

void StoredFiles::Disown(File file) {
    Entry& entry = At(file);
    if (entry.content) entry.loaded = entry.content();
    entry.content = {};
}

bool StoredFiles::HasFailed() const {
    return _writer && _writer->HasFailed();
}

void StoredFiles::CommitAndWait() {
    if (std::exchange(_isAsked, false)) {
        Hand();
        _waitedInFrame = Frame();
    }
    WaitForDisk();
}

void StoredFiles::WaitForDisk() {
    if (_writer) _writer->WaitFor(_lastHanded);
    LogWhatWentWrong();
}

void StoredFiles::Run() {
    LogWhatWentWrong();
    // A frame that lost focus has made its commit; what it asked for since goes with the next frame's.
    if (_waitedInFrame == Frame()) return;
    if (std::exchange(_isAsked, false)) Hand();
}

void StoredFiles::Hand() {
    OnCommitting.Announce();
    Commit commit;
    for (Entry& entry : _entries) {
        commit.isWholeInPlace.push_back(_backsUp);
        commit.contents.push_back(entry.content ? entry.content() : entry.loaded);
        commit.setsAside.push_back(entry.isBlocked);
        entry.source.clear();
    }
    ++_commits;
    if (_writer) _lastHanded = _writer->Hand(std::move(commit));
}

void StoredFiles::LogWhatWentWrong() {
    if (!_writer) return;
    for (const std::string& warning : _writer->TakeWarnings()) Log::Warning("{}", warning);
    for (const std::string& error : _writer->TakeErrors()) Log::Error("{}", error);
}

}  // namespace engine
