#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Every disk operation of a `FileSet`, so that a test can put a model of a disk in place of the machine's. Each throws
/// a `std::filesystem::filesystem_error` that names the file when the system refuses.
class Disk {
public:
    /// What is at a path. A link counts as what it leads to: one that leads nowhere is nothing.
    enum class Kind { Nothing, File, Other };

    virtual ~Disk() = default;

    /// The machine's own, through POSIX.
    static std::shared_ptr<Disk> Machine();

    virtual Kind KindOf(const std::filesystem::path& path) = 0;
    /// What a regular file holds. Anything else, such as a named pipe, is refused without waiting on it.
    virtual std::string Read(const std::filesystem::path& path) = 0;
    /// Makes the file, or empties the one there, and writes and syncs it. Refuses what isn't a regular file.
    virtual void WriteSynced(const std::filesystem::path& path, std::string_view text) = 0;
    /// A new file `to` that holds what `from` does, synced.
    virtual void CopySynced(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// A hard link.
    virtual void Link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& path) = 0;
    /// Makes every change of what the folder holds durable: the names made, renamed and removed in it. False when the
    /// file system keeps no folder changes apart, which takes them as durable.
    virtual bool SyncFolder(const std::filesystem::path& folder) = 0;
    /// Makes one folder in a folder that is there. False when it is there already.
    virtual bool MakeFolder(const std::filesystem::path& folder) = 0;
    /// Makes the folder, and those above it that are missing, each synced into the one that holds it, so that none
    /// vanishes in a power cut. Whether it made any.
    bool MakeFolders(const std::filesystem::path& folder);

    /// Why a file that isn't a regular one is refused, as the system's own reasons are given.
    static std::error_code NotAFile();
    /// Opens a regular file with `flags`, close-on-exec and without waiting on anything else, such as a named pipe: a
    /// descriptor, or -1 with `error` saying why. A folder is refused as the system refuses it, and anything else that
    /// isn't a regular file as `NotAFile`.
    static int OpenFile(const std::filesystem::path& path, int flags, std::error_code& error);
};

}  // namespace engine
