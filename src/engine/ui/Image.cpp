/*
 * Draws a sprite or a plain rectangle as one quad, nine quads or a fan. `Draw` settles the
 * rectangle, then slices a sprite that has borders unless it keeps its aspect or fills radially.
 * `FilledPart` serves the straight fills: drawn whole, the rectangle and the picture are cut
 * alike, while slicing shortens only the rectangle. Radial fills take their outline from `Wedge`.
 */
#include "engine/ui/Image.h"

#include "engine/ui/draw/Painter.h"

namespace engine::ui {
namespace {

/// A sprite that is stretched more than this along one side is not made any sharper for it.
constexpr float kMostSharpStretch = 1.5f;

// Maps a part given in 0..1 into `rect`: in one that starts at 100 and is 200 long, a part from
// 0.25 of length 0.5 starts at 150 and is 100 long.
Rect PartOf(const Rect& rect, const Rect& part) {
    return {rect.min + rect.size * part.min, rect.size * part.size};
}

/// The centre of the unit square, then the rim of `ink` from one angle to the other, clockwise from the top.
std::vector<Vec2> Wedge(const Rect& ink, float fromDegrees, float toDegrees) {
    // Held inside `ink`, so that the room towards each side can't be negative.
    const Vec2 center = glm::clamp(anchor::Center, ink.min, ink.Max());
    const auto rim = [&](float degrees) {
        const Vec2 direction{std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
        const Vec2 room = glm::mix(center - ink.min, ink.Max() - center, glm::greaterThan(direction, Vec2(0)));
        // How far to go before crossing the side ahead on each axis; the nearer crossing is the
        // rim. At 45 degrees in a full unit square both are 0.5 / 0.707, about 0.707. The floor
        // avoids dividing by zero when heading straight along an axis.
        const Vec2 reach = room / glm::max(glm::abs(direction), 1e-6f);
        return center + direction * std::min(reach.x, reach.y);
    };

    // Corners within the sweep need points of their own, or the straight edge between two rim
    // points would cut them off. A sweep from 0 to 90 of a full square gets 0, 45 and 90.
    std::vector<float> angles{fromDegrees, toDegrees};
    for (const Vec2& corner : {anchor::TopRight, anchor::BottomRight, anchor::BottomLeft, anchor::TopLeft}) {
        const Vec2 offset = ink.min + ink.size * corner - center;
        // Brings the corner's angle into the full turn that begins at `fromDegrees`, so one
        // comparison tells whether it is swept: from 0, the top left corner at -45 becomes 315.
        const float angle = fromDegrees + Repeat(std::atan2(offset.x, offset.y) * kRadToDeg - fromDegrees, 360);
        if (angle < toDegrees) angles.push_back(angle);
    }
    std::ranges::sort(angles);

    std::vector<Vec2> points{center};
    for (const float angle : angles) points.push_back(rim(angle));
    return points;
}

/// How much borders must shrink, along each axis, to fit in `size`.
Vec2 Squeeze(Vec2 borders, Vec2 size) {
    // 1 where the borders fit already; borders of 60 in a size of 30 give 0.5.
    return glm::min(size / glm::max(borders, 1e-6f), 1.0f);
}

}  // namespace

void Image::Draw(Painter& painter) const {
    Rect rect = GetRect().LocalRect();
    if (rect.IsEmpty() || (fill != Fill::None && _fillAmount == 0)) return;

    if (_sprite && preserveAspect) {
        const Vec2 ratio = rect.size / _sprite->Size();
        // The smaller ratio fits both sides: a 100 by 50 sprite in a 200 by 200 rectangle is drawn
        // at 200 by 100, centred.
        const Vec2 size = _sprite->Size() * std::min(ratio.x, ratio.y);
        rect = {rect.Center() - size * 0.5f, size};
    }
    const bool isSliced = _sprite && !preserveAspect && fill != Fill::Radial && _sprite->GetBorders() != Borders{};
    isSliced ? DrawSliced(painter, rect) : DrawWhole(painter, rect);
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
    const Vec2 ratio = _sprite ? rect.size / _sprite->Size() : Vec2(1);
    // Follows the longer stretch, up to the limit: ratios of 3 and 1 ask for a scale of 1.5,
    // ratios of 1.2 and 1 for 1.2.
    const float scale = std::min(std::max(ratio.x, ratio.y), std::min(ratio.x, ratio.y) * kMostSharpStretch);
    const Region picture = painter.Picture(_sprite, scale);
    const Rect snapped = painter.Snapped(rect);

    if (fill == Fill::Radial) {
        const float sweep = fillSweepDegrees * _fillAmount;
        // `Wedge` needs ascending angles, so a negative sweep begins at its far end: a quarter of
        // -360 from 0 runs from -90 to 0.
        const float from = fillStartDegrees + std::min(sweep, 0.0f);
        painter.DrawFan(snapped, picture, GetColor(), Wedge(picture.ink, from, from + std::abs(sweep)));
    } else {
        painter.DrawQuad(PartOf(snapped, FilledPart()), picture, GetColor(), FilledPart());
    }
}

void Image::DrawSliced(Painter& painter, const Rect& rect) const {
    // Corners too large for the rectangle shrink evenly, so that a pill's ends stay round.
    const Borders borders = _sprite->GetBorders();
    // Measured against the whole rectangle, not the filled part, so the picture's scale stays the
    // same as the fill grows.
    const Vec2 squeeze = Squeeze(borders.Sum() * borderScale, rect.size);
    const float scale = borderScale * std::min(squeeze.x, squeeze.y);
    const Region picture = painter.Picture(_sprite, scale);

    const Rect outer = PartOf(painter.Snapped(rect), FilledPart());
    // A short fill may have no room for both ends, so they narrow along that axis alone and the
    // inner lines don't cross. Two borders of 20 in a filled width of 10 shrink to 5 each.
    const Vec2 cornerScale = scale * Squeeze(borders.Sum() * scale, outer.size);
    const Vec2 lines[] = {outer.min, outer.min + borders.Min() * cornerScale, outer.Max() - borders.Max() * cornerScale,
                          outer.Max()};
    // Taken from the whole sprite whatever the fill, which is why both ends show even when little
    // is filled.
    const Vec2 cuts[] = {Vec2(0), borders.Min() / _sprite->Size(), 1.0f - borders.Max() / _sprite->Size(), Vec2(1)};

    const auto cell = [](const Vec2(&grid)[4], int column, int row) {
        const Vec2 min{grid[column].x, grid[row].y};
        return Rect{min, Vec2{grid[column + 1].x, grid[row + 1].y} - min};
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.DrawQuad(cell(lines, column, row), picture, GetColor(), cell(cuts, column, row));
}

Rect Image::FilledPart() const {
    switch (fill) {
        case Fill::FromLeft: return {{0, 0}, {_fillAmount, 1}};
        case Fill::FromRight: return {{1 - _fillAmount, 0}, {_fillAmount, 1}};
        case Fill::FromBottom: return {{0, 0}, {1, _fillAmount}};
        case Fill::FromTop: return {{0, 1 - _fillAmount}, {1, _fillAmount}};
        default: return Painter::kWhole;
    }
}

void Image::CopyTo(SceneObject& copy) const {
    Image& twin = *copy.Add<Image>(_sprite);
    CopyLookTo(twin);
    twin.preserveAspect = preserveAspect;
    twin.borderScale = borderScale;
    twin.fill = fill;
    twin.fillStartDegrees = fillStartDegrees;
    twin.fillSweepDegrees = fillSweepDegrees;
    twin._fillAmount = _fillAmount;
}

}  // namespace engine::ui
