#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/Disk.h"

/// The machine's disk, with a say before each operation: `before` may wait, or throw to fail the operation as the
/// system would.
class SteeredDisk final : public engine::Disk {
public:
    /// The operation, as "read", "write", "copy", "link", "rename", "remove", "sync folder", "make folder"; and the
    /// path it works on (for "copy", "link" and "rename", the one it makes).
    std::function<void(const std::string& operation, const std::filesystem::path& path)> before;
    /// Whether the file system syncs folders; when not, a folder's sync is refused as unsupported.
    bool syncsFolders = true;

    /// A failure of the operation, as the system gives it.
    static std::filesystem::filesystem_error Failure(const std::filesystem::path& path, int error);

    Kind KindOf(const std::filesystem::path& path) override;
    std::string Read(const std::filesystem::path& path) override;
    void WriteSynced(const std::filesystem::path& path, std::string_view text) override;
    void CopySynced(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
    bool SyncFolder(const std::filesystem::path& folder) override;
    bool MakeFolder(const std::filesystem::path& folder) override;

private:
    void Before(const std::string& operation, const std::filesystem::path& path) const;
};

/// One folder in memory, on a disk that keeps folder changes as loosely as POSIX lets it after a power cut: a cut keeps
/// any subset of the changes to the folder since its last sync (each name made, linked, renamed or removed), and each
/// file either keeps or loses what it was given since its own last sync. Paths are told apart by their names alone.
class LooseDisk final : public engine::Disk {
public:
    /// Each file's name, with what it holds.
    using Folder = std::map<std::string, std::string>;

    /// Starts with `folder` on disk, all of it synced.
    explicit LooseDisk(const Folder& folder = {});

    /// Runs before every change to the disk, and between a file's write and its sync.
    std::function<void()> beforeEachChange;

    /// Every folder that a power cut now could leave.
    std::set<Folder> Cuts() const;
    /// The syncs so far, of files and of the folder.
    int FileSyncs() const { return _fileSyncs; }
    int FolderSyncs() const { return _folderSyncs; }

    Kind KindOf(const std::filesystem::path& path) override;
    std::string Read(const std::filesystem::path& path) override;
    void WriteSynced(const std::filesystem::path& path, std::string_view text) override;
    void CopySynced(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Link(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void Remove(const std::filesystem::path& path) override;
    bool SyncFolder(const std::filesystem::path& folder) override;
    bool MakeFolder(const std::filesystem::path& folder) override;

private:
    struct File {
        std::string synced;
        std::string now;
    };
    /// Names set to a file, or removed (nothing), together: one change of the folder.
    using Change = std::vector<std::pair<std::string, std::optional<int>>>;
    using Names = std::map<std::string, int>;

    void Changing() const;
    static void Apply(Names& names, const Change& change);
    void Make(const Change& change);
    int FileAt(const std::filesystem::path& path) const;
    int NewFile(std::string synced, std::string now);

    std::vector<File> _files;
    /// The folder as its last sync left it, and as it is now.
    Names _synced;
    Names _now;
    std::vector<Change> _pending;
    int _fileSyncs = 0;
    int _folderSyncs = 0;
};
