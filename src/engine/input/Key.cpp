/*
 * Turns a key's name into its enumerator by dropping spaces and case, then trying a single letter
 * before the table of longer names; an unknown or empty name gives no key.
 */
#include "engine/input/Key.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNamedKeys[] = {
        {"space", Key::Space},   {"return", Key::Return}, {"escape", Key::Escape}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"home", Key::Home},     {"end", Key::End},       {"left", Key::Left},
        {"right", Key::Right},   {"up", Key::Up},         {"down", Key::Down},     {"leftctrl", Key::LeftCtrl},
        {"f1", Key::F1},         {"f2", Key::F2},
    };

    std::string plain;
    // Unsigned, because `std::tolower` is undefined for the negative values a plain char may hold.
    for (const unsigned char letter : name)
        if (letter != ' ') plain += static_cast<char>(std::tolower(letter));

    // Relies on A to Z being the first enumerators, in order: "D" becomes 'd', then 3, which is
    // `Key::D`.
    if (plain.size() == 1 && plain[0] >= 'a' && plain[0] <= 'z') return static_cast<Key>(plain[0] - 'a');
    for (const auto& [keyName, key] : kNamedKeys)
        if (keyName == plain) return key;
    return {};
}

}  // namespace engine
