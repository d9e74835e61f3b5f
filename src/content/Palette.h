#pragma once

#include <array>

#include "engine/math/Color.h"

/// The game's colours, shared by the widgets, the board pictures and the models.
namespace content::palette {

using engine::Color;

inline constexpr Color Ink = Color::Hex(0x141a33);  ///< Outlines.
inline constexpr Color Navy = Color::Hex(0x1f2a52);
inline constexpr Color Slate = Color::Hex(0x33427a);
inline constexpr Color Steel = Color::Hex(0x93a2c8);
inline constexpr Color Mist = Color::Hex(0xdfe7fa);
inline constexpr Color White = Color::Hex(0xffffff);
inline constexpr Color Cream = Color::Hex(0xfff6e3);
inline constexpr Color Gold = Color::Hex(0xffc531);
inline constexpr Color Green = Color::Hex(0x3ecf6e);  ///< Go, buy.
inline constexpr Color Mint = Color::Hex(0x7dffb9);   ///< Gains in text.
inline constexpr Color Red = Color::Hex(0xf2493f);    ///< Delete, close.
inline constexpr Color Blue = Color::Hex(0x2f9bff);
inline constexpr Color Cyan = Color::Hex(0x5fe6ff);
inline constexpr Color Violet = Color::Hex(0x9b5cff);  ///< Adverts.
inline constexpr Color Pink = Color::Hex(0xff5fb0);    ///< Skip-its.
inline constexpr Color Orange = Color::Hex(0xff8a2b);  ///< Headings.

/// The stock paint of each body, by level - 1. A row is one silhouette; neighbours are far apart in hue.
inline constexpr std::array<Color, 25> BodyPaints = {
    Color::Hex(0xf2493f), Color::Hex(0xffc531), Color::Hex(0x3ecf6e), Color::Hex(0x2f9bff), Color::Hex(0xff6fb5),
    Color::Hex(0x9b5cff), Color::Hex(0xff8a2b), Color::Hex(0x19c9c0), Color::Hex(0xe8edf8), Color::Hex(0xd6224f),
    Color::Hex(0xa4dc2c), Color::Hex(0x3f63f0), Color::Hex(0xffaa1e), Color::Hex(0x565f82), Color::Hex(0xe93cd0),
    Color::Hex(0x35d6ff), Color::Hex(0xff5a26), Color::Hex(0x12a868), Color::Hex(0xffe83d), Color::Hex(0x7343e8),
    Color::Hex(0xbcc8e0), Color::Hex(0xff3d7f), Color::Hex(0x3df2c0), Color::Hex(0x3942a8), Color::Hex(0xffcb2e),
};

/// The rim colour of each wheel, by level - 1.
inline constexpr std::array<Color, 25> RimColors = {
    Color::Hex(0xc9d3e8), Color::Hex(0xff8a2b), Color::Hex(0x3ecf6e), Color::Hex(0x2f9bff), Color::Hex(0xf2493f),
    Color::Hex(0xffc531), Color::Hex(0x9b5cff), Color::Hex(0x19c9c0), Color::Hex(0xff6fb5), Color::Hex(0xa4dc2c),
    Color::Hex(0x4f78ff), Color::Hex(0xff5a26), Color::Hex(0xf4f7ff), Color::Hex(0xe93cd0), Color::Hex(0xffe83d),
    Color::Hex(0x18c47c), Color::Hex(0xe8325a), Color::Hex(0x35d6ff), Color::Hex(0xffaa1e), Color::Hex(0x8a5cff),
    Color::Hex(0x3df2c0), Color::Hex(0xff3d7f), Color::Hex(0x5aa9ff), Color::Hex(0xc6ff3d), Color::Hex(0xffcb2e),
};

/// The garage's paints: Stock, Azure, Yellow, Fuchsia, Mint, Violet, Onyx, Gold. Stock stands for the body's own.
inline constexpr std::array<Color, 8> GaragePaints = {
    BodyPaints[0],        Color::Hex(0x2fa8ff), Color::Hex(0xffe03a), Color::Hex(0xff45c8),
    Color::Hex(0x4fe8ae), Color::Hex(0x9b5cff), Color::Hex(0x2c3044), Color::Hex(0xe8a820),
};

/// The garage's underglows: None (never lit), Blue, Green, Pink, Gold.
inline constexpr std::array<Color, 5> Underglows = {
    Ink, Color::Hex(0x35b8ff), Color::Hex(0x45ff85), Color::Hex(0xff4fd0), Color::Hex(0xffcf3a),
};

/// `color` mixed with white, `amount` from 0 to 1.
constexpr Color Lighter(Color color, float amount) {
    const auto mix = [amount](float from) { return from + (1 - from) * amount; };
    return {mix(color.r), mix(color.g), mix(color.b), color.a};
}

/// `color` mixed with ink, `amount` from 0 to 1.
constexpr Color Darker(Color color, float amount) {
    const auto mix = [amount](float from, float to) { return from + (to - from) * amount; };
    return {mix(color.r, Ink.r), mix(color.g, Ink.g), mix(color.b, Ink.b), color.a};
}

/// `color` in shade: darker and more saturated, so that yellow turns amber rather than olive.
constexpr Color Deeper(Color color, float amount) {
    const auto deepen = [amount](float channel) { return channel * (1 - amount * (1 - 0.8f * channel)); };
    return {deepen(color.r), deepen(color.g), deepen(color.b), color.a};
}

}  // namespace content::palette
