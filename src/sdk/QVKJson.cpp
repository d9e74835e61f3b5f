#include "sdk/QVKJson.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Error.h"
#include "engine/platform/Log.h"

namespace sdk {
namespace {

using Json = nlohmann::ordered_json;

/// Copying and printing a value recurse, so a hostile depth would overflow the stack.
constexpr int kDeepest = 64;

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepest) throw engine::Error("nested more than {} deep", kDeepest);
    return true;
}

}  // namespace

Json QVKJson::Deserialize(std::string_view text) {
    if (text.empty()) return nullptr;
    try {
        return Json::parse(text, RefuseDeepNesting);
    } catch (const std::exception& error) {
        engine::Log::Warning("QVKJson::Deserialize:: {}", error.what());
        return nullptr;
    }
}

}  // namespace sdk
