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
    bool isThere = false;
    /// Nothing when it is missing or holds no JSON object.
    std::optional<Json> json;
    /// What its check found wrong.
    std::string flaw;

    bool IsWhole() const { return json && flaw.empty(); }
    bool IsDamaged() const { return isThere && !json; }
};

/// What the start does with one file, worked out from all of them before anything is moved.
struct FilePlan {
    enum class Copy { None, InPlace, Backup };
    Copy plays = Copy::None;
    /// Why the file in place is set aside, as `FileSet::kNotAnObject` words it; nothing while it stays.
    std::optional<std::string> setsAside;
    /// The same for the backup.
    std::optional<std::string> setsBackupAside;
    /// The file in place is whole but gives way to its backup with the other file, so that it is newer than what is
    /// played: it is kept as `*.newer` before a commit can replace it.
    bool keepsNewer = false;
    /// Whether the file in place may become its backup: not when it is there but isn't played whole.
    bool backsUp = true;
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

/// Changes nothing. Throws a `std::filesystem::filesystem_error` when the system refuses to read the file.
Found Read(const fs::path& path, const StoredFiles::Check& check) {
    if (!FileSet::Exists(path)) return {};
    Found found{.isThere = true, .json = FileSet::ReadObject(path)};
    if (found.json && check) found.flaw = check(*found.json);
    return found;
}

/// By the file's place. The backups count only when a file in place is not whole.
std::vector<FilePlan> Plan(const std::vector<Found>& files, const std::vector<Found>& backups) {
    std::vector<FilePlan> plans(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i].IsDamaged()) plans[i].setsAside = FileSet::kNotAnObject;
    if (std::ranges::all_of(files, &Found::IsWhole)) {
        for (FilePlan& plan : plans) plan.plays = FilePlan::Copy::InPlace;
        return plans;
    }

    bool fallsBack = false;
    for (std::size_t i = 0; i < files.size(); ++i) fallsBack |= !files[i].IsWhole() && backups[i].IsWhole();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Found& file = files[i];
        const Found& backup = backups[i];
        FilePlan& plan = plans[i];
        if (backup.IsDamaged()) plan.setsBackupAside = FileSet::kNotAnObject;
        if (fallsBack && backup.IsWhole()) {
            // Both files come from the commit before, and nothing newer is lost.
            plan.plays = FilePlan::Copy::Backup;
            if (file.IsWhole()) plan.keepsNewer = true;
            if (file.json && !file.IsWhole()) plan.setsAside = fmt::format("gives way to its backup ({})", file.flaw);
        } else if (file.IsWhole() || (file.json && !backup.json)) {
            plan.plays = FilePlan::Copy::InPlace;
        } else if (file.json) {
            // The newer of two flawed files is used, and both are kept.
            plan.plays = FilePlan::Copy::InPlace;
            plan.setsBackupAside = fmt::format("is not whole either ({})", backup.flaw);
        } else if (backup.json) {
            plan.plays = FilePlan::Copy::Backup;
        }
        plan.backsUp = !file.isThere || (plan.plays == FilePlan::Copy::InPlace && file.IsWhole());
    }
    return plans;
}

/// `why` follows the file's name, as `FileSet::kNotAnObject` does. Whether the file is gone from its place.
bool SetAside(const fs::path& path, const std::string& why) {
    try {
        Log::Error("{}", FileSet::SetAsideMessage(path, why, FileSet::SetAside(path)));
        return true;
    } catch (const fs::filesystem_error& error) {
        Log::Error("{} {}, nor set aside: {}", path.string(), why, error.code().message());
        return false;
    }
}

/// Moved rather than copied, so that a start that is cut before the first commit, and then made again, keeps it once.
/// Whether the file is gone from its place.
bool KeepNewer(const fs::path& path) {
    const char* why = "gives way to its backup with the other file, though it is whole";
    try {
        // `*.newer`, then `*.newer.2` and so on, as the corrupt names are numbered.
        const fs::path newer = FileSet::SetAside(path, ".newer");
        Log::Error("{} {}, and was kept as {}", path.string(), why, newer.filename().string());
        return true;
    } catch (const fs::filesystem_error& error) {
        Log::Error("{} {}, and could not be kept: {}", path.string(), why, error.code().message());
        return false;
    }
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
    /// A file in place that the start meant to move away and couldn't, which must not be written over.
    bool isBlocked = false;
    /// Whether the file in place at the start may become the backup, which it may only when it loaded whole and is
    /// played. The backups are one pair, so each file's say counts for both.
    bool backsUp = true;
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
    // The writer tells the rest once in a run, and so leaves unsaid what the start has told.
    ToldAtStart told;
    try {
        _files.FinishCutCommit({
            .finishedCut = warn,
            .lostBackups =
                [&](const fs::filesystem_error& why) {
                    told.lostBackups = true;
                    warn(FileSet::LostBackupsMessage(why));
                },
            .unsyncedFolder =
                [&] {
                    if (!std::exchange(told.unsyncedFolder, true))
                        warn(FileSet::UnsyncedFolderMessage(_files.Folder()));
                },
        });
    } catch (const fs::filesystem_error& error) {
        throw Error("{}", RefusalText(_files.Folder(), "can't be brought back whole", error));
    }
    _writer = std::make_unique<CommitWriter>(_files, DataFolder::Claim(), told);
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
    std::vector<Found> files;
    for (const Entry& entry : _entries) files.push_back(Read(entry.path, entry.check));
    const bool isWhole = std::ranges::all_of(files, &Found::IsWhole);
    std::vector<Found> backups;
    for (const Entry& entry : _entries) backups.push_back(isWhole ? Found() : Read(entry.backup, entry.check));

    const std::vector<FilePlan> plans = Plan(files, backups);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        const FilePlan& plan = plans[i];
        // What stays in place for want of a move is never written over.
        if (plan.setsAside && !SetAside(entry.path, *plan.setsAside)) entry.isBlocked = true;
        if (plan.keepsNewer && !KeepNewer(entry.path)) entry.isBlocked = true;
        if (plan.setsBackupAside) SetAside(entry.backup, *plan.setsBackupAside);
        entry.backsUp = plan.backsUp;
        if (plan.plays == FilePlan::Copy::InPlace) {
            entry.loaded = std::move(files[i].json);
            entry.source = entry.path;
        } else if (plan.plays == FilePlan::Copy::Backup) {
            entry.loaded = std::move(backups[i].json);
            entry.source = entry.backup;
        }
    }
}

void StoredFiles::WeighLate(Entry& entry, const Check& check) {
    // What was read is played on; should the file in place fail the check, it must not become the backup.
    if (entry.loaded && entry.source == entry.path && !check(*entry.loaded).empty()) entry.backsUp = false;
}

void StoredFiles::KeepCorruptCopy(File file) {
    Entry& entry = At(file);
    if (entry.source.empty()) return;
    if (entry.source == entry.path) entry.backsUp = false;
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
        commit.isWholeInPlace.push_back(entry.backsUp);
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
