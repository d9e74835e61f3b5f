#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Return, Escape, Backspace, Delete, Home, End, Left, Right, Up, Down, LeftCtrl, F1, F2,
};
// clang-format on

/// The key with that enumerator's name. Case and spaces don't count, so SDL's key names serve too.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine
