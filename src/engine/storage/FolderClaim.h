#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "engine/storage/Disk.h"

namespace engine {

/// One running game's claim on its data folder: a lock on the folder itself, which a second copy of the game can't
/// take. The lock goes with the folder and not with its path, so whoever writes in the folder asks `Hold` first: a
/// folder removed during play is made again and claimed, and one that another copy has claimed meanwhile is not
/// written in. The game's thread and the storage's writer both ask it.
class FolderClaim {
public:
    /// What `Hold` found.
    struct Standing {
        /// Whether the folder at the path is the one claimed, so that it may be written in.
        bool isHeld = false;
        /// Which folder is held: 0 for the one claimed at the start, and one more for each claimed since at the path.
        int folder = 0;
        /// For the log: that the folder was made again or replaced, which only the call that claimed it hears; or why
        /// it isn't held.
        std::string news;
    };

    /// Claims the folder, which must exist. Throws an `Error` when another copy of the game holds it. A folder made
    /// again is made through `disk`, the machine's when null.
    explicit FolderClaim(std::filesystem::path folder, std::shared_ptr<Disk> disk = {});
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim();

    /// Whether the folder at the path is still the one held, after making it again and claiming it when it is gone,
    /// or claiming the one that has taken its place when no other copy holds that.
    Standing Hold();

    const std::filesystem::path& Folder() const { return _folder; }

private:
    Standing ClaimAgain();
    bool IsHeld(const struct stat& found) const;
    /// Takes `descriptor`'s folder as the one held.
    void Keep(int descriptor);

    const std::filesystem::path _folder;
    const std::shared_ptr<Disk> _disk;
    std::mutex _mutex;
    /// -1 when the folder at the start could not be opened, which leaves it to be told by its path alone.
    int _lock = -1;
    dev_t _device = 0;
    ino_t _inode = 0;
    int _claimed = 0;
};

}  // namespace engine
