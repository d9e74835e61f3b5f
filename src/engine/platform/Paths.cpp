#include "engine/platform/Paths.h"

#include <cstdlib>

#include "engine/platform/Application.h"
#include "engine/platform/Error.h"

namespace engine {

std::filesystem::path Paths::Assets() {
    return KESTREL_ASSETS_DIR;
}

std::filesystem::path Paths::Generated() {
    return KESTREL_GENERATED_DIR;
}

std::filesystem::path Paths::UserData() {
    using std::filesystem::path;
    // A relative value is to be ignored, or the saves would follow the current folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && path(data).is_absolute())
        return path(data) / Application::kProductName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return path(home) / ".local/share" / Application::kProductName;
    throw Error("There is no home folder to save in; give one with --data-dir");
}

}  // namespace engine
