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
    /// Where the user's saves belong, unless they say otherwise: `$XDG_DATA_HOME/Kestrel` when that is an absolute
    /// path, or else `~/.local/share/Kestrel`. Throws when there is no home folder either.
    static std::filesystem::path UserData();
};

}  // namespace engine
