#pragma once

#include <filesystem>

namespace engine {

/// Where the game's read-only files are, whatever the working directory.
class Paths {
public:
    /// The `assets/` folder.
    static std::filesystem::path Assets();
    /// Assets that the build makes.
    static std::filesystem::path Generated();
};

}  // namespace engine
