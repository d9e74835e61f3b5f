#include "engine/reflect/ParseJson.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Error.h"

namespace engine {

Json ParseJson(std::string_view text) {
    // Copying and printing a value recurse, so a hostile depth would overflow the stack.
    static constexpr int kDeepest = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepest) throw Error("nested more than {} deep", kDeepest);
        return true;
    });
}

}  // namespace engine
