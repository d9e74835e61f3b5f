#pragma once

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <optional>
#include <string>

#include "engine/reflect/Describe.h"

namespace engine {

/// The name of a described enumerator, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<int>(value));
}

/// The enumerator of exactly that name.
template <class Enum>
std::optional<Enum> EnumFromName(const std::string& name) {
    Enum value{};
    if (!boost::describe::enum_from_string(name.c_str(), value)) return std::nullopt;
    return value;
}

}  // namespace engine
