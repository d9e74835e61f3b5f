/*
 * Paints one row of the skyline round the whole horizon in the style that its kind asks for. The
 * painters walk the yaw from 0 to 360 degrees, vary their shapes with the caller's random stream
 * and build figures from points made by `At`, which fades them towards the horizon. Order matters
 * twice: later figures cover earlier ones, and one more random draw changes all that follows.
 */
#include "engine/render/Skyline.h"

#include "engine/math/Random.h"
#include "engine/render/SkyMesh.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360;
constexpr float kShadedSide = 0.86f;
/// The share of a row's height over which it rises out of the haze.
constexpr float kHazeHeight = 0.8f;
constexpr Vec2 kWindowSize{0.24f, 0.3f};
constexpr int kWindowsPerTower = 3;
constexpr float kSnowLine = 0.66f;

/// Paints one row. Lengths are in degrees.
class RowPainter {
public:
    RowPainter(SkyMesh& mesh, const SkylineRow& row, RandomStream& random) : _mesh(mesh), _row(row), _random(random) {}

    void Towers() {
        for (float left = 0; left < kFullTurn;) {
            const float width = _random.Range(1.3f, 2.8f);
            // Seven waves round the horizon, between 0.5 and 1, gather the tall towers in
            // districts.
            const float district = 0.75f + 0.25f * std::sin(left * 7 * kDegToRad);
            Tower(left, width, _row.height * district * _random.Range(0.35f, 1.0f));
            // Below one width the next tower overlaps this one, above it a gap remains: a width of
            // 2 steps by 1.7 to 3 degrees.
            left += width * _random.Range(0.85f, 1.5f);
        }
    }

    void Hills() {
        const Vec3 phases = _random.InsideUnitSphere() * kFullTurn;
        std::vector<SkyMesh::Point> feet;
        std::vector<SkyMesh::Point> crests;
        for (float yaw = 0; yaw <= kFullTurn; yaw += 2) {
            // The frequencies are whole numbers, so the crest at 360 degrees meets the one at 0; a
            // fraction would leave a step there.
            const Vec3 waves = glm::sin((Vec3(5, 12, 23) * yaw + phases) * kDegToRad);
            feet.push_back(At({yaw, 0}, _row.color));
            // The weights add up to 0.4, which keeps the crest between 0.2 and 1 of the row's
            // height.
            crests.push_back(At({yaw, _row.height * (0.6f + glm::dot(waves, Vec3(0.18f, 0.16f, 0.06f)))}, _row.color));
        }
        _mesh.AddBand(feet, crests);
    }

    void Mesas() {
        for (float left = 0; left < kFullTurn; left += _random.Range(7.0f, 17.0f)) {
            const float height = _row.height * _random.Range(0.45f, 1.0f);
            const float right = left + _random.Range(2.0f, 8.0f);
            // Below the ledge the foot slopes outwards, above it the wall is steep. With `left` at
            // 10 and a height of 4, the slope climbs from yaw 6 at the horizon to 9.5 at elevation
            // 2.
            const float ledge = height * 0.5f;
            Figure({{left - height, 0}, {left - 0.5f, ledge}, {left, ledge}, {right, ledge}, {right, 0}}, _row.color);
            Figure({{left - 0.5f, ledge}, {left, height}, {right, height}, {right, ledge}}, _row.color);
            // The side that faces right, darker than the front.
            Figure({{right, ledge},
                    {right, height},
                    {right + 0.6f, height},
                    {right + 1.1f, ledge},
                    {right + 0.6f + height, 0},
                    {right, 0}},
                   _row.color.Shaded(kShadedSide));
        }
    }

    void Peaks() {
        for (float yaw = 0; yaw < kFullTurn; yaw += _random.Range(6.0f, 13.0f)) {
            const Vec2 top{yaw, _row.height * _random.Range(0.55f, 1.0f)};
            // The ridge runs from the top to this foot and parts the lit slope from the shaded
            // one. It lies at most 0.5 heights to the right, well inside the right slope's foot at
            // 1.1 or more.
            const Vec2 ridgeFoot{yaw + top.y * _random.Range(0.1f, 0.5f), 0};
            Slope(top, {yaw - top.y * _random.Range(1.1f, 1.5f), 0}, ridgeFoot, 1);
            Slope(top, {yaw + top.y * _random.Range(1.1f, 1.5f), 0}, ridgeFoot, kShadedSide);
        }
    }

private:
    // Strength grows with elevation up to the row's own. In a row 7 degrees high it is full from
    // 5.6 and half at 2.8. The height must be above zero, which `PaintSkyline` sees to.
    SkyMesh::Point At(Vec2 angles, Color color) const {
        return {angles, color, _row.strength * Clamp01(angles.y / (_row.height * kHazeHeight))};
    }

    void Figure(std::initializer_list<Vec2> corners, Color color) {
        std::vector<SkyMesh::Point> points;
        for (const Vec2& corner : corners) points.push_back(At(corner, color));
        _mesh.AddFan(points);
    }

    void Rectangle(Vec2 min, Vec2 max, Color color) { Figure({min, {min.x, max.y}, max, {max.x, min.y}}, color); }

    void Tower(float left, float width, float height) {
        const Color color = _row.color.Shaded(_random.Range(0.92f, 1.06f));
        Rectangle({left, 0}, {left + width, height}, color);
        if (_random.Value() < 0.35f) {
            // At most 0.45 of the width goes on either side, so the upper storey keeps at least a
            // tenth of it.
            const float inset = width * _random.Range(0.2f, 0.45f);
            Rectangle({left + inset, height}, {left + width - inset, height + inset}, color);
        }
        // Towers without windows draw no random numbers here, so an accent also changes the towers
        // that follow.
        if (_row.accent.a <= 0) return;
        const Vec2 pitch = kWindowSize * 2.0f;
        // The columns and rows that fit into the upper half: a tower 2 wide and 6 high has
        // floor(1.76 / 0.48) = 3 columns and floor(2.7 / 0.6) = 4 rows.
        const Vec2 places = glm::floor((Vec2(width, height / 2) - kWindowSize) / pitch);
        for (int i = 0; i < kWindowsPerTower; ++i) {
            // Two windows may land on the same place, so a tower can show fewer than three.
            const Vec2 place = glm::floor(Vec2{_random.Value(), _random.Value()} * places);
            const Vec2 min{left + kWindowSize.x + place.x * pitch.x, height - (place.y + 1) * pitch.y};
            Rectangle(min, min + kWindowSize, _row.accent);
        }
    }

    void Slope(Vec2 top, Vec2 foot, Vec2 ridgeFoot, float shade) {
        Figure({top, foot, ridgeFoot}, _row.color.Shaded(shade));
        if (_row.accent.a <= 0) return;
        // The snow reaches lower along the ridge than at the outer edge: on a peak 6 high it ends
        // at 3.36 and 3.96.
        const Vec2 outer = Lerp(foot, top, kSnowLine);
        const Vec2 inner = Lerp(ridgeFoot, top, kSnowLine - 0.1f);
        // A point on the line between those two ends, raised by a share of the peak's height. The
        // pair used below, one down and one up, makes the snow's edge ragged.
        const auto jag = [&](float along, float lift) { return Lerp(outer, inner, along) + Vec2(0, lift * top.y); };
        Figure({top, outer, jag(0.3f, -0.04f), jag(0.6f, 0.09f), inner}, _row.accent.Shaded(shade));
    }

    SkyMesh& _mesh;
    const SkylineRow& _row;
    RandomStream& _random;
};

}  // namespace

void PaintSkyline(SkyMesh& mesh, const SkylineRow& row, RandomStream& random) {
    // Also keeps `At` from dividing by zero.
    if (row.height <= 0) return;
    RowPainter painter(mesh, row, random);
    switch (row.kind) {
        case Skyline::Flat: break;
        case Skyline::Towers: painter.Towers(); break;
        case Skyline::Hills: painter.Hills(); break;
        case Skyline::Mesas: painter.Mesas(); break;
        case Skyline::Peaks: painter.Peaks(); break;
    }
}

}  // namespace engine
