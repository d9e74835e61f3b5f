/*
 * Lays out a city's street as one block of road, one block of barriers and a few stretches of
 * scenery, and keeps each street once built. The road is a cross-section of strips drawn for the
 * right half and mirrored. Scenery for both sides is built as if it stood on the right, then the
 * left side is turned half round. Everything is measured from the same block length, so blocks can
 * be laid end to end.
 */
#include "content/models/world/Street.h"

#include <array>
#include <optional>

#include "content/models/world/CityKit.h"
#include "engine/platform/Error.h"

namespace content {
namespace {

constexpr float kKerbWidth = 1;
constexpr float kKerbHeight = 0.12f;
constexpr float kBarrierSide = 9.1f;
constexpr float kLampSide = 10.4f;
constexpr float kFrontage = 12.5f;
constexpr float kHorizon = 600;
constexpr float kStart = -kBlockLength / 2;

/// A strip of the right half of the street, between two points of its cross-section.
Shape Strip(Vec2 inner, Vec2 outer, const Surface& surface, float length = kBlockLength) {
    const float end = kStart + length;
    return Shape().AddQuad({inner, kStart}, {inner, end}, {outer, end}, {outer, kStart}, surface);
}

/// A strip in `count` pairs of two surfaces; the first takes `share` of each pair.
Shape Dashes(Vec2 inner, Vec2 outer, const Surface& first, const Surface& second, int count, float share = 0.5f) {
    // Whole pairs fill the block exactly, so the pattern runs on without a break into the next
    // block. With a share of 0.45, the first surface takes 45 percent of each pitch and the second
    // the rest.
    const float pitch = kBlockLength / count;
    return Strip(inner, outer, first, pitch * share)
        .Add(Strip(inner, outer, second, pitch * (1 - share)).Move({0, 0, pitch * share}))
        .Row(count, {0, 0, pitch});
}

/// The markings are let into the asphalt, so nothing lies on top of anything else.
Shape Road(const Paving& paving) {
    constexpr float kLaneLine = 2.4f;
    constexpr float kLineWidth = 0.24f;
    constexpr float kKerb = kRoadHalfWidth - kKerbWidth;
    constexpr float kEdgeLine = kKerb - 0.55f;
    constexpr float kGround = kWaterLevel - 0.2f;
    const Surface asphalt{paving.road};

    const Surface paint{.color = paving.markings, .glow = paving.glow};

    Shape half = Strip({0, 0}, {kLaneLine, 0}, asphalt);
    half.Add(Dashes({kLaneLine, 0}, {kLaneLine + kLineWidth, 0}, paint, asphalt, 6, 0.45f));
    half.Add(Strip({kLaneLine + kLineWidth, 0}, {kEdgeLine, 0}, asphalt));
    half.Add(Strip({kEdgeLine, 0}, {kEdgeLine + kLineWidth, 0}, paint));
    half.Add(Strip({kEdgeLine + kLineWidth, 0}, {kKerb, 0}, asphalt));
    half.Add(Dashes({kKerb, 0}, {kRoadHalfWidth, kKerbHeight}, {.color = paving.kerb, .glow = paving.glow},
                    {.color = paving.kerbStripe, .glow = paving.glow}, 9));
    half.Add(Dashes({kRoadHalfWidth, kKerbHeight}, {kFrontage, kKerbHeight}, {paving.verge},
                    {paving.verge.Shaded(0.96f)}, 6));
    half.Add(Strip({kFrontage, kKerbHeight}, {kFrontage, kGround}, {paving.footing}));
    half.Add(Strip({kFrontage, kGround}, {kHorizon, kGround}, {paving.ground}));
    // Closes the hairline cracks where strips of different lengths meet.
    half.Add(Strip({0, -0.3f}, {kFrontage, -0.3f}, asphalt));
    return half.Mirror();
}

Shape Barriers(const CityModels& models) {
    // Rounded to whole pieces. The block length should be a multiple of the barrier length, or the
    // row would fall short of the next block or run into it.
    const int pieces = RoundToInt(kBlockLength / kBarrierLength);
    return Shape(*models.barrier).Move({kBarrierSide, 0, kStart}).Row(pieces, {0, 0, kBarrierLength}).Mirror();
}

Shape Fronting(const MeshPtr& block) {
    return Shape(*block).Move({kFrontage, 0, 0});
}

Shape LandmarkSquare(const CityModels& models) {
    Shape square(*models.landmark);
    // Puts the landmark's nearest side on the frontage wherever its origin is: if its smallest x
    // is -8, it moves by 20.5 and starts at 12.5.
    square.Move({kFrontage - square.Min().x, 0, 0});
    return square.Add(Shape(*models.plants[0]).Move({kFrontage + 2.5f, 0, -14}).Row(2, {0, 0, 28}));
}

Street BuildStreet(int city) {
    const CityModels& models = ModelsOfCity(city);
    const std::array<Shape, kStreetStretches> left{Fronting(models.rows[0]), Fronting(models.rows[1]),
                                                   Fronting(models.groves[1]), Fronting(models.rows[2])};
    const std::array<Shape, kStreetStretches> right{Fronting(models.groves[0]), LandmarkSquare(models),
                                                    Fronting(models.groves[0]), Fronting(models.rows[1])};
    // The half turn puts the second lamp across the road and at the opposite z, so the lamps of
    // the two sides are staggered.
    const Shape lamps = Shape(*models.lamp).Move({kLampSide, 0, kBlockLength / 4}).Radial(2);

    Street street{.road = Road(CityAt(city).paving).Finish(), .barriers = Barriers(models).Finish(), .scenery = {}};
    for (int i = 0; i < kStreetStretches; ++i) {
        // The half turn makes the left side face the road from x = -12.5; it also reverses that
        // side along z.
        Shape stretch = Shape(right[i]).Add(left[i], {}, {0, 180, 0}).Add(lamps);
        // The arch stands in the last stretch alone, so it appears once each time the scenery
        // repeats.
        if (i == kStreetStretches - 1) stretch.Add(Shape(*models.arch));
        street.scenery.push_back(stretch.Finish());
    }
    return street;
}

}  // namespace

const Street& StreetOfCity(int index) {
    static std::array<std::optional<Street>, kCityCount> built;
    std::optional<Street>& street = At(built, index);
    // The slot is filled only after the whole street is built, so a build that throws leaves it
    // empty and the next call tries again. A filled slot is never replaced, which keeps returned
    // references valid.
    if (!street) street = BuildStreet(index);
    return *street;
}

}  // namespace content
