#include "engine/storage/DataFolder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/Error.h"
#include "engine/scene/Engine.h"

namespace engine {

void DataFolder::Open() {
    Engine::Current().Get<DataFolder>();
}

const std::filesystem::path& DataFolder::Folder() {
    return Engine::Current().Get<DataFolder>()._path;
}

std::shared_ptr<FolderClaim> DataFolder::Claim() {
    return Engine::Current().Get<DataFolder>()._claim;
}

void DataFolder::Prepare(const std::filesystem::path& folder, const std::shared_ptr<Disk>& disk) {
    const auto refuse = [&folder](const std::string& cause) {
        throw Error("The saves can't be kept in {}: {}", folder.string(), cause);
    };
    // Each folder made is synced into the one that holds it, so that a power cut after the first save can't lose it.
    try {
        (disk ? disk : Disk::Machine())->MakeFolders(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        refuse(error.code().message());
    }

    // Only a write tells: permissions don't stop root, and a read-only disk refuses everyone.
    std::string probe = (folder / ".write-check-XXXXXX").string();
    const int file = mkstemp(probe.data());
    if (file < 0) refuse(std::strerror(errno));
    close(file);
    unlink(probe.c_str());
}

DataFolder::DataFolder() : _path(Engine::Current().Options().dataDir) {
    if (_path.empty()) return;
    const std::shared_ptr<Disk>& disk = Engine::Current().Options().disk;
    Prepare(_path, disk);
    _claim = std::make_shared<FolderClaim>(_path, disk);
}

}  // namespace engine
