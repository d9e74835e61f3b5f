#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

struct StyledCharacter {
    char32_t character;
    /// None for the label's own.
    std::optional<Color> color;
};

/// Reads UTF-8 and, if `withTags`, `<br>`, `<color=…>` and `</color>`. A colour is a common name or "#" with 3, 4, 6 or
/// 8 hexadecimal digits, and lasts to the end unless it is closed. Whatever is not such a tag stays as text.
std::vector<StyledCharacter> ParseText(std::string_view text, bool withTags = true);

}  // namespace engine::ui
