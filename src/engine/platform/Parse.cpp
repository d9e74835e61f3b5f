/*
 * Turns text into trimmed views, pieces, numbers and colors, and reports bad input with an empty
 * optional. Numbers and colors go through std::from_chars, which ignores the locale, and count as
 * read only when it stops at the very end of the text.
 */
#include "engine/platform/Parse.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece means that an empty text gives one empty piece, and "a," gives "a"
    // and "".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus here and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // isfinite is for "inf" and "nan", which from_chars accepts for floating-point types.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<Color> ParseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    // With eight digits, "ff000080" splits into 0xff0000 and an alpha of 0x80 / 255, about 0.5.
    return digits.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

}  // namespace engine
