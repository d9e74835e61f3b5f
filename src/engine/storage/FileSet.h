#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"
#include "engine/storage/Disk.h"

namespace engine {

/// One write of the files of a `FileSet`, each whole.
struct Commit {
    /// By the file's place in the set: its new content, or nothing to leave it as it is.
    std::vector<std::optional<Json>> contents;
    /// By the file's place: whether the file in place is whole, as it loaded at the start or as this run wrote it, so
    /// that it may become the backup. One left out counts as whole. `FileSet::BacksUp` decides from these.
    std::vector<bool> isWholeInPlace;
    /// By the file's place: a file in place that could not be read, and must be set aside before it is replaced.
    std::vector<bool> setsAside;
};

/// What a `FileSet::Write` tells as it goes.
struct CommitReport {
    /// A file in place was renamed to the corrupt name.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& corrupt)> setAside;
    /// The record is on disk, so that the commit lands now whatever happens: the next write or start completes it.
    std::function<void()> recorded;
    /// A commit that was cut has been completed or dropped: what the log is to say, as a warning.
    std::function<void(const std::string& news)> finishedCut;
    /// The backups could not be made, and none is kept, but the commit goes on: where and why.
    std::function<void(const std::filesystem::filesystem_error& why)> lostBackups;
    /// The backups were made.
    std::function<void()> backedUp;
    /// The folder's file system refused to sync the folder as unsupported, which is taken as done.
    std::function<void()> unsyncedFolder;
};

/// JSON files of one folder that reach the disk together, so that a kill or a power cut at any instant leaves them all
/// from one commit, and their backups (`*.bak`), when there are any, all from one earlier commit.
///
/// A commit writes and syncs each new file as `*.tmp`, then a record of the commit, which names what each new file
/// holds, and syncs the folder. Then, when `BacksUp`, it keeps the files in place as the backups and syncs the folder;
/// it renames the new files over them and syncs the folder, and drops the record. So whatever subset of the folder's
/// changes a power cut keeps, each step finds what it relies on durable. A commit whose record is whole is completed by
/// the next, or by the next start, when each file it names is there, as its new file or already in place; any other is
/// dropped whole.
class FileSet {
public:
    /// Through the machine's disk when `disk` is null.
    FileSet(std::filesystem::path folder, std::vector<std::string> names, std::shared_ptr<Disk> disk = {});

    /// Runs before every step that changes the disk, so that a test can stop a commit at any of them.
    std::function<void()> beforeEachStep;

    /// Throws a `std::filesystem::filesystem_error` when it fails, which leaves the last whole commit in place.
    void Write(const Commit& commit, const CommitReport& report = {}) const;
    /// Completes or drops a commit that was cut, if there is one. Throws a `std::filesystem::filesystem_error` when it
    /// fails.
    void FinishCutCommit(const CommitReport& report = {}) const;
    /// Throws a `std::filesystem::filesystem_error` for the first file that is there but that the system refuses to
    /// read, or that is no regular file: a file, a backup, or what a cut commit left.
    void CheckReadable() const;
    /// Whether the commit makes the files in place the backups: only when it replaces every file that is in place,
    /// each whole, and no other, so that the backups are always both from one commit.
    bool BacksUp(const Commit& commit) const;

    const std::filesystem::path& Folder() const { return _folder; }
    int Count() const { return static_cast<int>(_names.size()); }
    const std::string& Name(int file) const { return _names.at(static_cast<std::size_t>(file)); }
    std::filesystem::path PathOf(int file) const { return _folder / Name(file); }
    std::filesystem::path BackupOf(int file) const;

    /// `*.corrupt`, then `*.corrupt.2` and so on, so that no earlier casualty is lost.
    static std::filesystem::path FreeCorruptName(const std::filesystem::path& path);
    /// The path with `suffix`, then with `suffix` and ".2", and so on: the first that is free.
    static std::filesystem::path FreeName(const std::filesystem::path& path, const std::string& suffix);
    /// Renames the file to its free name with `suffix`, its free corrupt name unless told, and returns that. Throws a
    /// `std::filesystem::filesystem_error`.
    static std::filesystem::path SetAside(const std::filesystem::path& path, const std::string& suffix = ".corrupt");
    static bool Exists(const std::filesystem::path& path);
    /// Throws a `std::filesystem::filesystem_error` when the system refuses to open or read the file, or when it is no
    /// regular file, which is never waited on.
    static std::string ReadText(const std::filesystem::path& path);
    /// Nothing for a file that doesn't hold a JSON object. Throws as `ReadText` does.
    static std::optional<Json> ReadObject(const std::filesystem::path& path);
    /// Nothing for a text that isn't a JSON object. Only a failure to parse it counts: running out of memory throws.
    static std::optional<Json> ParseObject(std::string_view text);
    /// Why a file that holds no JSON object is set aside, as the log words it.
    static constexpr const char* kNotAnObject = "holds no whole JSON object";
    /// What the log says of a file that was set aside: `why` follows its name, as `kNotAnObject` does.
    static std::string SetAsideMessage(const std::filesystem::path& path, const std::string& why,
                                       const std::filesystem::path& corrupt);
    /// What the log says of backups that could not be made.
    static std::string LostBackupsMessage(const std::filesystem::filesystem_error& why);
    /// What the log says of a folder that its file system won't sync.
    static std::string UnsyncedFolderMessage(const std::filesystem::path& folder);

private:
    /// How far a cut commit got with one of the files that its record names.
    enum class Named {
        NewFileThere,  ///< its new file is there, whole
        InPlace,       ///< the file in place already holds what the record names
        Lost,          ///< neither: the commit can't be completed
    };

    /// Before each step that changes the disk.
    void Step() const;
    std::filesystem::path TemporaryOf(int file) const;
    std::filesystem::path RecordPath() const;
    /// Through the disk. Nothing there when the system can't tell, unless `orThrow`.
    bool IsThere(const std::filesystem::path& path, bool orThrow = false) const;
    void WriteSynced(const std::filesystem::path& path, std::string_view text) const;
    void SyncFolder(const CommitReport& report) const;
    void Remove(const std::filesystem::path& path) const;
    /// Only a regular file: anything else in its place was never written by a commit, and stays.
    void RemoveFile(const std::filesystem::path& path) const;
    Named StateOf(int file, const std::string& fingerprint) const;
    /// Makes the files in place the backups, and syncs the folder, before any new file replaces them. When one can't
    /// be made, none is kept: that costs the backups, never the commit.
    void BackUp(const std::vector<int>& files, const CommitReport& report) const;
    void RenameInPlace(const std::vector<int>& files) const;

    std::filesystem::path _folder;
    std::vector<std::string> _names;
    std::shared_ptr<Disk> _disk;
};

}  // namespace engine
