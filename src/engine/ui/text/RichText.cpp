/*
 * Turns UTF-8 text into characters that may carry a colour. ParseText eats the text from the
 * front: a bracketed piece is normalized and offered to ApplyTag, and whatever that refuses is
 * decoded a character at a time. Open colours form a stack whose top marks each new character, so
 * closing one brings back the colour around it.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/platform/Parse.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xffffff}, {"black", 0x000000},  {"grey", 0x808080},   {"red", 0xff0000},    {"green", 0x00ff00},
    {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xff8000}, {"purple", 0xa020f0},
};

/// In the short forms, "rgb" and "rgba", each digit stands for two.
std::string FullDigits(std::string_view text) {
    // The "#" is already gone: "f80" becomes "ff8800", while six or eight digits pass unchanged.
    std::string digits;
    for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
    return digits;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHexColor(FullDigits(text.substr(1)));
    for (const auto& [name, rgb] : kNamedColors)
        if (name == text) return Color::Hex(rgb);
    return {};
}

/// In lower case, without quotes and spaces.
std::string Normalize(std::string_view tag) {
    std::string plain;
    // The unsigned type matters, because tolower is undefined for negative values, which bytes
    // beyond ASCII can be.
    for (const unsigned char letter : tag)
        if (letter != '"' && letter != ' ') plain += static_cast<char>(std::tolower(letter));
    return plain;
}

/// False when `tag` is not one.
bool ApplyTag(std::string_view tag, std::vector<StyledCharacter>& characters, std::vector<Color>& colors) {
    constexpr std::string_view kColorTag = "color=";
    if (tag == "br" || tag == "br/") {
        characters.push_back({U'\n'});
    } else if (tag == "/color") {
        // A stray closing tag does nothing but still counts as a tag, so it is not shown.
        if (!colors.empty()) colors.pop_back();
    } else if (const auto color =
                   tag.starts_with(kColorTag) ? ParseColor(tag.substr(kColorTag.size())) : std::nullopt) {
        colors.push_back(*color);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, bool withTags) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    while (!text.empty()) {
        const std::size_t end = withTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        // After a refusal only the "<" is taken as text and the search starts again behind it, so
        // "<<br>" gives "<" and a line break.
        if (end != std::string_view::npos && ApplyTag(Normalize(text.substr(1, end - 1)), characters, colors)) {
            text.remove_prefix(end + 1);
        } else if (const char32_t character = TakeCharacter(text); character != U'\r') {
            // Carriage returns were dropped above, so a Windows line ending makes one break and
            // not two.
            characters.push_back({character == U'\t' ? U' ' : character});
            if (!colors.empty()) characters.back().color = colors.back();
        }
    }
    return characters;
}

}  // namespace engine::ui
