#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/Application.h"
#include "engine/platform/Error.h"
#include "engine/platform/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

void DataFolder::Open() {
    Engine::Current().Get<DataFolder>();
}

const std::filesystem::path& DataFolder::Folder() {
    return Engine::Current().Get<DataFolder>()._path;
}

void DataFolder::Prepare(const std::filesystem::path& folder) {
    const auto refuse = [&folder](const std::string& cause) {
        throw Error("The saves can't be kept in {}: {}", folder.string(), cause);
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) refuse(error.message());

    // Only a write tells: permissions don't stop root, and a read-only disk refuses everyone.
    std::string probe = (folder / ".write-check-XXXXXX").string();
    const int file = mkstemp(probe.data());
    if (file < 0) refuse(std::strerror(errno));
    close(file);
    unlink(probe.c_str());
}

DataFolder::DataFolder() : _path(Engine::Current().Options().dataDir) {
    if (_path.empty()) return;
    Prepare(_path);

    // Locking the folder itself works on a read-only disk, and leaves nothing behind after a crash.
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) {
        Log::Error("Could not open the data folder {}: {}", _path.string(), std::strerror(errno));
    } else if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw Error("Another copy of {} is already using {}", Application::kProductName, _path.string());
    }
}

DataFolder::~DataFolder() {
    if (_lock >= 0) close(_lock);
}

}  // namespace engine
