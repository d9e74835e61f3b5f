#include "engine/storage/FolderClaim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/platform/Error.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

int OpenFolder(const fs::path& folder) {
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// Thread-safe, unlike `strerror`.
std::string Cause(int error) {
    return std::generic_category().message(error);
}

/// Locks the folder unless another copy has. A disk that can't lock at all (as some network folders can't) lets the
/// game play unclaimed, and `unlocked` tells why.
bool IsClaimedElsewhere(int descriptor, std::string& unlocked) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return false;
    if (errno == EWOULDBLOCK) return true;
    unlocked = Cause(errno);
    return false;
}

/// For the log.
std::string Unlocked(const fs::path& folder, const std::string& why) {
    return fmt::format("The data folder {} can't be locked, so a second copy of {} on it would not be stopped: {}",
                       folder.string(), Application::kProductName, why);
}

/// The device and number that tell a folder apart.
struct stat Identify(int descriptor) {
    struct stat found {};
    fstat(descriptor, &found);
    return found;
}

}  // namespace

FolderClaim::FolderClaim(fs::path folder, std::shared_ptr<Disk> disk)
    : _folder(std::move(folder)), _disk(disk ? std::move(disk) : Disk::Machine()) {
    // Locking the folder itself works on a read-only disk, and leaves nothing behind after a crash.
    const int descriptor = OpenFolder(_folder);
    if (descriptor < 0) {
        Log::Error("Could not open the data folder {}: {}", _folder.string(), Cause(errno));
        struct stat found {};
        if (stat(_folder.c_str(), &found) == 0) {
            _device = found.st_dev;
            _inode = found.st_ino;
        }
        return;
    }
    std::string unlocked;
    if (IsClaimedElsewhere(descriptor, unlocked)) {
        close(descriptor);
        throw Error("Another copy of {} is already using {}", Application::kProductName, _folder.string());
    }
    if (!unlocked.empty()) Log::Warning("{}", Unlocked(_folder, unlocked));
    Keep(descriptor);
}

FolderClaim::~FolderClaim() {
    if (_lock >= 0) close(_lock);
}

FolderClaim::Standing FolderClaim::Hold() {
    const std::lock_guard lock(_mutex);
    struct stat found {};
    if (stat(_folder.c_str(), &found) == 0 && IsHeld(found)) return {.isHeld = true, .folder = _claimed};
    return ClaimAgain();
}

bool FolderClaim::IsHeld(const struct stat& found) const {
    return found.st_dev == _device && found.st_ino == _inode;
}

FolderClaim::Standing FolderClaim::ClaimAgain() {
    const auto refuse = [this](std::string why) { return Standing{.folder = _claimed, .news = std::move(why)}; };
    bool isMade = false;
    try {
        // Synced into the folder that holds it, as at the start.
        isMade = _disk->MakeFolders(_folder);
    } catch (const fs::filesystem_error& error) {
        return refuse(error.code().message());
    }
    const int descriptor = OpenFolder(_folder);
    if (descriptor < 0) return refuse(Cause(errno));
    if (IsHeld(Identify(descriptor))) {
        // Still the one held: some file systems number a path apart from the folder opened there.
        close(descriptor);
        return {.isHeld = true, .folder = _claimed};
    }
    std::string unlocked;
    if (IsClaimedElsewhere(descriptor, unlocked)) {
        close(descriptor);
        return refuse(fmt::format("another copy of {} is using the folder", Application::kProductName));
    }

    if (_lock >= 0) close(_lock);
    Keep(descriptor);
    ++_claimed;
    std::string news =
        isMade ? fmt::format("The data folder {} was gone, and was made again", _folder.string())
               : fmt::format("The data folder {} was replaced, and the game writes in the new one", _folder.string());
    if (!unlocked.empty()) news += ". " + Unlocked(_folder, unlocked);
    return {.isHeld = true, .folder = _claimed, .news = std::move(news)};
}

void FolderClaim::Keep(int descriptor) {
    _lock = descriptor;
    const struct stat found = Identify(descriptor);
    _device = found.st_dev;
    _inode = found.st_ino;
}

}  // namespace engine
