#pragma once

namespace legacy::ExtensionMethods {

/// Carries `value` from one range to another, and past its ends too.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace legacy::ExtensionMethods
