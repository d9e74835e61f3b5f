#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"

namespace engine {

/// One write of the files of a `FileSet`, each whole.
struct Commit {
    /// By the file's place in the set: its new content, or nothing to leave it as it is.
    std::vector<std::optional<Json>> contents;
    /// Whether the files in place may become the backups, which only files that loaded whole may. They become the
    /// backups only when the commit replaces every file in place.
    bool backsUp = true;
    /// By the file's place: a file in place that could not be read, and must be set aside before it is replaced.
    std::vector<bool> setsAside;
};

/// What a `FileSet::Write` tells as it goes.
struct CommitReport {
    /// A file in place was renamed to the corrupt name.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& corrupt)> setAside;
    /// The record is on disk, so that the commit lands now whatever happens: the next write or start completes it.
    std::function<void()> recorded;
};

/// JSON files of one folder that reach the disk together, so that a kill or a power cut at any instant leaves them all
/// from one commit, and their backups (`*.bak`) all from the one before.
///
/// A commit writes and syncs each new file as `*.tmp`, then a record of the commit, which names what each new file
/// holds. Then it keeps the files in place as the backups, renames the new files over them, and drops the record. A
/// commit cut before its record is whole is dropped by the next, or by the next start; one cut after it is completed.
class FileSet {
public:
    FileSet(std::filesystem::path folder, std::vector<std::string> names);

    /// Runs before every step that changes the disk, so that a test can stop a commit at any of them.
    std::function<void()> beforeEachStep;

    /// Throws a `std::filesystem::filesystem_error` when it fails, which leaves the last whole commit in place.
    void Write(const Commit& commit, const CommitReport& report = {}) const;
    /// Completes or drops a commit that was cut, if there is one. Throws a `std::system_error` when it fails.
    void FinishCutCommit() const;
    /// Throws a `std::filesystem::filesystem_error` for the first file that is there but that the system refuses to
    /// read: a file, a backup, or what a cut commit left.
    void CheckReadable() const;

    const std::filesystem::path& Folder() const { return _folder; }
    int Count() const { return static_cast<int>(_names.size()); }
    const std::string& Name(int file) const { return _names.at(static_cast<std::size_t>(file)); }
    std::filesystem::path PathOf(int file) const { return _folder / Name(file); }
    std::filesystem::path BackupOf(int file) const;

    /// `*.corrupt`, then `*.corrupt.2` and so on, so that no earlier casualty is lost.
    static std::filesystem::path FreeCorruptName(const std::filesystem::path& path);
    /// Renames the file to its free corrupt name, and returns that. Throws a `std::filesystem::filesystem_error`.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    /// Throws a `std::filesystem::filesystem_error` when the system refuses to open or read the file.
    static std::string ReadText(const std::filesystem::path& path);
    /// Nothing for a file that doesn't hold a JSON object. Throws as `ReadText` does.
    static std::optional<Json> ReadObject(const std::filesystem::path& path);
    /// Why a file that holds no JSON object is set aside, as the log words it.
    static constexpr const char* kNotAnObject = "holds no whole JSON object";
    /// What the log says of a file that was set aside: `why` follows its name, as `kNotAnObject` does.
    static std::string SetAsideMessage(const std::filesystem::path& path, const std::string& why,
                                       const std::filesystem::path& corrupt);

private:
    /// Before each step that changes the disk.
    void Step() const;
    std::filesystem::path TemporaryOf(int file) const;
    std::filesystem::path RecordPath() const;
    void WriteSynced(const std::filesystem::path& path, std::string_view text) const;
    /// A file, or a folder.
    void Sync(const std::filesystem::path& path) const;
    void SyncFolder() const;
    void Remove(const std::filesystem::path& path) const;
    /// Makes the files in place the backups. They stay in place throughout, so a kill at any point leaves them whole.
    void BackUp(const std::vector<int>& files) const;
    void RenameInPlace(const std::vector<int>& files) const;

    std::filesystem::path _folder;
    std::vector<std::string> _names;
};

}  // namespace engine
