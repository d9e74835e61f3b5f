/*
 * Makes a uniquely named folder for a test, reads and writes files in it, and takes comparable
 * snapshots of folders.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/platform/Error.h"

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "kestrel-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw engine::Error("Could not make {}", pattern);
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

void TempDir::Write(const std::string& name, const std::string& text) const {
    // Lets `name` contain folders, such as "a/b.txt".
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << text;
}

std::string TempDir::Read(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(_path / name, std::ios::binary).rdbuf();
    return text.str();
}

std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string& held = found[std::filesystem::relative(entry.path(), folder).string()];
        // The mode comes first, in decimal: a file of mode 0644 holding "hi" becomes "420hi", and
        // a folder has its mode alone.
        held = std::to_string(static_cast<int>(entry.status().permissions()));
        if (entry.is_regular_file())
            held += (std::ostringstream() << std::ifstream(entry.path(), std::ios::binary).rdbuf()).str();
    }
    return found;
}
