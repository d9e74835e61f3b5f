#pragma once

#include <filesystem>

namespace sdk {

enum class AdsMode {
    Placeholder,  ///< adverts are plain cards
    None,         ///< nothing is ready, and every request is refused
    Refuse,       ///< reports ready, and then refuses
};

struct LocalServiceOptions {
    /// The folder of `remote.json`. Empty means `assets/remote/`.
    std::filesystem::path remoteDir;
    AdsMode ads = AdsMode::Placeholder;
};

/// Puts the local service behind the facades of the running engine; analytics go to the engine's data folder.
/// Call it before the boot scene loads.
void InstallLocalService(const LocalServiceOptions& options = {});

}  // namespace sdk
