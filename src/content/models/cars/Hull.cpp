#include "content/models/cars/Hull.h"

#include "content/models/cars/CarSurfaces.h"
#include "content/models/kit/Solids.h"

namespace content {
namespace {

constexpr float kArchCenterHeight = 0.41f;
constexpr float kArchRadius = 0.5f;
constexpr float kLipWidth = 0.06f;
constexpr float kSillDepth = 0.13f;
constexpr int kArchSegments = 6;
/// The wings keep their height this far in, to cover the tyres.
constexpr float kWingInnerX = 0.62f;
constexpr float kDeckEdgeX = 0.42f;
/// The point of a section at which the flank turns into the top.
constexpr int kShoulderPoint = 3;
constexpr float kSheenTint = 0.8f;

/// A cross-section from the lower edge, over the shoulder, to the middle. `edge` and `lip` are the (z, y) of the
/// bottom and top of the dark band that runs along the sills and round the arches.
Section HullSection(const Silhouette& silhouette, Vec2 edge, Vec2 lip, float flare) {
    const float z = lip.x;
    const float width = silhouette.halfWidth.Evaluate(z);
    const float deck = silhouette.deck.Evaluate(z);
    const float flank = std::max(silhouette.shoulder.Evaluate(z) - 0.2f, lip.y + 0.03f);
    const float shoulder = std::max(silhouette.shoulder.Evaluate(z), flank + 0.08f);
    return {
        {width + flare - 0.02f, edge.y, edge.x},
        {width + flare, lip.y, z},
        {width - 0.01f, flank, z},
        {width - 0.14f, shoulder - 0.025f, z},
        {kWingInnerX, shoulder, z},
        {kDeckEdgeX, deck - 0.01f, z},
        {0, deck + 0.015f, z},
    };
}

Section SillSection(const Silhouette& silhouette, float z) {
    return HullSection(silhouette, {z, kSillHeight}, {z, kSillHeight + kSillDepth}, 0);
}

void AddArch(std::vector<Section>& rows, const Silhouette& silhouette, float axleZ) {
    for (int i = 0; i <= kArchSegments; ++i) {
        const float angle = kPi * i / kArchSegments;
        const Vec2 center{axleZ, kArchCenterHeight};
        const Vec2 outwards{-std::cos(angle), std::sin(angle)};
        Vec2 edge = center + outwards * kArchRadius;
        Vec2 lip = center + outwards * (kArchRadius + kLipWidth);
        if (i == 0 || i == kArchSegments) {
            edge.y = kSillHeight;
            lip.y = kSillHeight + kSillDepth;
        }
        rows.push_back(HullSection(silhouette, edge, lip, 0.025f));
    }
}

/// The rows that round off the nose or the tail, from the arch outwards. `width` is what the end face keeps.
std::vector<Section> EndRows(const Silhouette& silhouette, float endZ, float width) {
    const float outwards = endZ > 0 ? 1.0f : -1.0f;
    const auto shrunk = [&](float back, float widthShare, float drop) {
        Section section = SillSection(silhouette, endZ - outwards * back);
        for (int i = 0; i < Count(section); ++i) {
            section[i].x *= widthShare;
            if (i >= kShoulderPoint) section[i].y = std::max(section[i].y - drop, section[2].y + 0.005f * i);
        }
        return section;
    };
    Section middle = shrunk(0.04f, 0, 0.09f);
    const float top = middle.back().y;
    for (int i = 0; i < Count(middle); ++i) {
        middle[i].y = i >= kShoulderPoint ? top : std::min(middle[i].y, top - 0.02f);
        middle[i].z += i >= kShoulderPoint ? 0 : outwards * 0.05f;
    }
    return {shrunk(0.15f, Lerp(width, 1.0f, 0.75f), 0.005f), shrunk(0.04f, width, 0.09f), middle};
}

enum CabinColumn { kWindscreen, kWindscreenSide, kFrontPillar, kDoorGlass, kMiddlePillar, kQuarterGlass, kRearPillar };

/// Half a ring round the cabin, from the middle of the windscreen to the middle of the rear window.
Section CabinRing(Silhouette::CabinPlan plan, const std::function<float(float)>& heightAt) {
    const float length = plan.front - plan.back;
    const float width = plan.halfWidth;
    const Vec2 points[] = {{0, 0},      {0.5f, 0.02f},  {0.86f, 0.08f}, {0.97f, 0.15f}, {1, 0.54f},
                           {1, 0.575f}, {0.98f, 0.79f}, {0.8f, 0.965f}, {0, 1}};
    Section ring;
    for (const Vec2& point : points) {
        const float z = plan.front - point.y * length;
        ring.emplace_back(point.x * width, heightAt(z), z);
    }
    return ring;
}

}  // namespace

Shape HalfHull(const Silhouette& silhouette) {
    constexpr float kTailWidth = 0.88f;
    std::vector<Section> rows = EndRows(silhouette, silhouette.tail, kTailWidth);
    std::ranges::reverse(rows);
    AddArch(rows, silhouette, -kAxleZ);
    rows.push_back(SillSection(silhouette, 0));
    AddArch(rows, silhouette, kAxleZ);
    for (const Section& row : EndRows(silhouette, silhouette.nose, silhouette.noseWidth)) rows.push_back(row);

    Shape hull = Sheet(rows, [](int, int column) { return column == 0 ? car_surface::Plastic : car_surface::Paint; });

    // Paint is darker towards the ground, and paler where the shoulder catches the light.
    return hull.Edit([&](Vertex& corner) {
        if (corner.tint == 0) return;
        corner.color = Lerp(Color::Hex(0xa8a0c0), kWhite, InverseLerp(0.3f, 0.85f, corner.position.y));
        const auto isShoulder = [&](const Section& row) { return row[kShoulderPoint] == corner.position; };
        if (std::ranges::any_of(rows, isShoulder)) corner.tint = kSheenTint;
    });
}

Shape HalfCabin(const Silhouette& silhouette) {
    const Silhouette::CabinPlan top = silhouette.cabinTop;
    const auto belt = [&](float z) {
        return std::min(silhouette.deck.Evaluate(z), silhouette.shoulder.Evaluate(z)) - 0.06f;
    };
    const auto belowRoof = [&](float drop) {
        return [&, drop](float z) {
            const float fromMiddle = (z - top.Middle()) / (top.front - top.back);
            return silhouette.roof - drop - 0.14f * fromMiddle * fromMiddle;
        };
    };
    const std::vector<Section> rings = {
        CabinRing(silhouette.cabinBase, belt),
        CabinRing({top.front + 0.1f, top.back - 0.1f, top.halfWidth + 0.03f}, belowRoof(0.1f)),
        CabinRing({top.front - 0.03f, top.back + 0.03f, top.halfWidth - 0.08f}, belowRoof(0.025f)),
        CabinRing({top.front - 0.2f, top.back + 0.2f, 0}, belowRoof(0)),
    };
    Shape cabin = Sheet(rings, [](int row, int column) {
        if (row > 0 || column == kFrontPillar || column == kRearPillar) return car_surface::Paint;
        return column == kMiddlePillar ? car_surface::Carbon : car_surface::Glass;
    });

    // Glass is deep at the belt and mirrors the sky towards the roof.
    return cabin.Edit([&](Vertex& corner) {
        constexpr Color kDeep = Color::Hex(0x16224e);
        const bool isGlass = corner.color == car_surface::Glass.color;
        if (isGlass)
            corner.color = corner.position.y > silhouette.roof - 0.25f ? Lerp(kDeep, corner.color, 0.7f) : kDeep;
    });
}

}  // namespace content
