/*
 * Converts between UTF-8 and code points. TakeCharacter reads one character off the front and
 * always consumes at least a byte, so loops over it, such as DecodeUtf8, come to an end.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr int kBitsPerTrailByte = 6;
constexpr char32_t kTrailBits = 0x3f;

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones of the first byte give the length: 0xe2 has three, so two bytes follow.
    const int trailBytes = std::countl_one(lead) - 1;
    if (trailBytes < 1 || trailBytes > 3 || std::ssize(text) < trailBytes) return kReplacement;
    char32_t character = lead & (kTrailBits >> trailBytes);
    for (const unsigned char trail : text.substr(0, trailBytes)) {
        // Only the lead byte is gone at this point, so the bytes after it are read afresh.
        if (std::countl_one(trail) != 1) return kReplacement;
        character = character << kBitsPerTrailByte | (trail & kTrailBits);
    }
    text.remove_prefix(trailBytes);
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    static constexpr char32_t kLeadMarks[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t character : characters) {
        // U+20AC passes two of the limits, so it takes two trail bytes and becomes e2 82 ac.
        const int trailBytes = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLeadMarks[trailBytes] | character >> (kBitsPerTrailByte * trailBytes));
        for (int i = trailBytes - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> (kBitsPerTrailByte * i) & kTrailBits));
    }
    return text;
}

}  // namespace engine::ui
