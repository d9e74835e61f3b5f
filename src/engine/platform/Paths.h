#pragma once

#include <filesystem>

namespace engine {

/// Where the game's files are, whatever the working directory.
class Paths {
public:
    /// The `assets/` folder.
    static std::filesystem::path Assets();
    /// Assets that the build makes.
    static std::filesystem::path Generated();
    /// Where the user's saves belong, unless they say otherwise.
    static std::filesystem::path UserData();
};

}  // namespace engine
