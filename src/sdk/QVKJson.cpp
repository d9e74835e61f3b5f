/*
 * Parses JSON text without throwing on bad input: empty text gives null silently, and unreadable
 * text gives null with a warning.
 */
#include "sdk/QVKJson.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/reflect/ParseJson.h"

namespace sdk {

engine::Json QVKJson::Deserialize(std::string_view text) {
    if (text.empty()) return nullptr;
    try {
        return engine::ParseJson(text);
    } catch (const std::exception& error) {
        engine::Log::Warning("QVKJson::Deserialize:: {}", error.what());
        return nullptr;
    }
}

}  // namespace sdk
