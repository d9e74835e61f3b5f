#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

/// One parameter of an analytics event.
struct EventParam {
    std::string key;
    std::variant<bool, int, std::int64_t, float, std::string> value;

    bool operator==(const EventParam&) const = default;
};

/// An event's parameters, in the order in which they are sent.
using EventParams = std::vector<EventParam>;

/// `first`, then `rest`.
inline EventParams Joined(EventParams first, const EventParams& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

}  // namespace sdk
