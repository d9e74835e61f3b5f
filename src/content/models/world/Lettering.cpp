/*
 * Turns a word into a flat shape by looking up each letter's pen strokes, giving them width with
 * Stroke and setting the letters side by side. The line is laid out in the units of the letter
 * box, and only at the end centred and scaled to the height asked for.
 */
#include "content/models/world/Lettering.h"

#include <map>

#include "content/models/world/Masonry.h"
#include "engine/platform/Error.h"

namespace content::masonry {
namespace {

// Letters are drawn in a box of 4 by 6, with their strokes' middles half a unit inside it.
constexpr Vec2 kBox{4, 6};
constexpr float kAdvance = 5.1f;
constexpr float kWeight = 1.25f;

using Strokes = std::vector<std::vector<Vec2>>;

// The reference stays valid, as the table is built once and never changed. Small letters and
// spaces have no entry and throw too. O starts and ends in the middle of its bottom side because
// Stroke mitres only inner points; a seam at a corner would leave a notch.
const Strokes& StrokesOf(char letter) {
    static const std::map<char, Strokes> kLetters{
        {'A', {{{0.5, 0}, {0.5, 4.5}, {1.4, 5.4}, {2.6, 5.4}, {3.5, 4.5}, {3.5, 0}}, {{0.5, 2.4}, {3.5, 2.4}}}},
        {'E', {{{4, 5.4}, {0.5, 5.4}, {0.5, 0.6}, {4, 0.6}}, {{0.5, 3}, {3.2, 3}}}},
        {'F', {{{4, 5.4}, {0.5, 5.4}, {0.5, 0}}, {{0.5, 2.9}, {3.2, 2.9}}}},
        {'G', {{{4, 5.4}, {0.5, 5.4}, {0.5, 0.6}, {3.5, 0.6}, {3.5, 2.9}, {2, 2.9}}}},
        {'H', {{{0.5, 0}, {0.5, 6}}, {{3.5, 0}, {3.5, 6}}, {{0.5, 3}, {3.5, 3}}}},
        {'I', {{{2, 0}, {2, 6}}, {{0.5, 0.6}, {3.5, 0.6}}, {{0.5, 5.4}, {3.5, 5.4}}}},
        {'N', {{{0.5, 0}, {0.5, 6}}, {{0.6, 5.7}, {3.4, 0.3}}, {{3.5, 0}, {3.5, 6}}}},
        {'O', {{{2, 0.6}, {3.5, 0.6}, {3.5, 5.4}, {0.5, 5.4}, {0.5, 0.6}, {2, 0.6}}}},
        {'R',
         {{{0.5, 0}, {0.5, 5.4}, {2.8, 5.4}, {3.5, 4.7}, {3.5, 3.4}, {2.8, 2.7}, {0.5, 2.7}},
          {{2.3, 2.7}, {3.6, 0.1}}}},
        {'S',
         {{{3.8, 5.4},
           {1.1, 5.4},
           {0.5, 4.8},
           {0.5, 3.6},
           {1.1, 3},
           {2.9, 3},
           {3.5, 2.4},
           {3.5, 1.2},
           {2.9, 0.6},
           {0.1, 0.6}}}},
        {'T', {{{2, 0}, {2, 5.4}}, {{-0.2, 5.4}, {4.2, 5.4}}}},
    };
    const auto found = kLetters.find(letter);
    if (found == kLetters.end()) throw Error("Signs have no letter '{}'", letter);
    return found->second;
}

}  // namespace

Shape Lettering(std::string_view text, float height, const Surface& surface) {
    Shape line;
    float x = 0;
    for (const char letter : text) {
        for (const auto& points : StrokesOf(letter)) line.Add(Stroke(points, kWeight, surface).Move({x, 0, 0}));
        x += kAdvance;
    }
    // The last letter needs no gap after it: START takes 5 * 5.1 - 5.1 + 4 = 24.4 units, which a
    // height of 2.2 scales to about 8.9.
    const float width = x - kAdvance + kBox.x;
    return line.Move({-width / 2, -kBox.y / 2, 0}).Scale(height / kBox.y);
}

}  // namespace content::masonry
