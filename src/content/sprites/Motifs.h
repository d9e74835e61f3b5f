#pragma once

#include "content/sprites/Drawing.h"

/// What several families of pictures have in common.
namespace content::sprites {

inline constexpr Color kChrome = Color::Hex(0xcbd6ee);
inline constexpr Color kIron = Color::Hex(0x56628c);
inline constexpr Color kRubber = Color::Hex(0x363c58);
inline constexpr Color kGlass = Color::Hex(0x8fdcff);

/// A level from 1 to 25 as one of five shapes and one of five trims of it, both counted from 0.
struct Grade {
    explicit constexpr Grade(int level) : shape(std::max(level - 1, 0) / 5), trim(std::max(level - 1, 0) % 5) {}
    int shape;
    int trim;
};

/// A level's colour from a list that starts at level 1. Level 0 is the tutorial's scrap: level 1, gone to rust.
inline Color ColorOfLevel(const std::array<Color, 25>& colors, int level) {
    return level == 0 ? Color::Hex(0x9c7559) : colors.at(level - 1);
}

/// A flame 30 units long that burns upwards from the placement's origin.
void DrawFlame(Drawing& drawing, const Placement& placement, Color color = palette::Orange);
/// A feathered wing 30 units long that spreads to the right of the placement's origin.
void DrawFeathers(Drawing& drawing, const Placement& placement, Color color);
void DrawBolt(Drawing& drawing, const Placement& placement, const Style& style);
void DrawSparkle(Drawing& drawing, float x, float y, float radius);
/// The shadow that a board picture stands on.
void DrawGroundShadow(Drawing& drawing, float y, float halfWidth);
/// The sparkles that mark the last trim of each shape.
void DrawTopTrimSparkles(Drawing& drawing, Grade grade);

}  // namespace content::sprites
