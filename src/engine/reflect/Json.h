#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/reflect/Value.h"

namespace engine {

/// JSON that keeps its members in order. Include <nlohmann/json.hpp> to work with it.
using Json = nlohmann::ordered_json;

/// Something in the JSON that doesn't suit the value that it is read into.
struct JsonProblem {
    enum class Cause {
        WrongType,     ///< the field is left as it was
        DoesNotFit,    ///< a number too big for its type; the field is left as it was
        OutOfRange,    ///< a name that nothing has; the field is left as it was
        UnknownField,  ///< the member is skipped
    };

    Cause cause;
    std::string field;  ///< "items[2].level"
    std::string message;
};

/// Turns the name or the inline object found in an asset field into the asset. `declared` may be null.
using AssetResolver = std::function<std::shared_ptr<ConfigAsset>(const Json& json, const Type* declared)>;

/// Reads all that it can into `target` and returns the rest. Fields that the JSON lacks are left as they are, and
/// members whose names start with "$" are skipped.
std::vector<JsonProblem> ReadJson(const Json& json, Value target, const AssetResolver& resolveAsset = {});

/// Assets and resources are written as null.
Json ToJson(Value value);

}  // namespace engine
