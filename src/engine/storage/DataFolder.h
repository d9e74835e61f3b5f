#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/System.h"
#include "engine/storage/Disk.h"
#include "engine/storage/FolderClaim.h"

namespace engine {

/// The folder of `EngineOptions::dataDir`, which one running game has to itself.
class DataFolder final : public System {
public:
    /// Makes and claims the folder, unless that is done. Throws when another copy of the game is using it, or when the
    /// folder can't hold a save.
    static void Open();
    /// Makes `folder`, synced into the folder that holds it, and writes a file in it and removes it again. Throws an
    /// `Error` that names the folder and the cause when it can't be made or written in, since a game there would save
    /// nothing. Through the machine's disk when `disk` is null.
    static void Prepare(const std::filesystem::path& folder, const std::shared_ptr<Disk>& disk = {});

    /// The folder; empty when everything is kept in memory. Opens it.
    static const std::filesystem::path& Folder();
    /// What everyone who writes in the folder asks first, on any thread; null when everything is kept in memory. Opens
    /// the folder.
    static std::shared_ptr<FolderClaim> Claim();

    DataFolder();

private:
    std::filesystem::path _path;
    /// Shared with the storage's writer, which may outlive this.
    std::shared_ptr<FolderClaim> _claim;
};

}  // namespace engine
