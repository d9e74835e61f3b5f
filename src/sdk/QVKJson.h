#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace sdk {

/// Reads the JSON texts that the publisher layer hands out.
class QVKJson {
public:
    /// Members keep their order. Empty text gives null; so does bad text, with a warning.
    static nlohmann::ordered_json Deserialize(std::string_view text);
};

}  // namespace sdk
