#include "engine/platform/Paths.h"

namespace engine {

std::filesystem::path Paths::Assets() {
    return KESTREL_ASSETS_DIR;
}

std::filesystem::path Paths::Generated() {
    return KESTREL_GENERATED_DIR;
}

}  // namespace engine
