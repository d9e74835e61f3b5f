#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

/// Removes the first character from `text`, which must not be empty. A broken one gives U+FFFD and takes one byte.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine::ui
