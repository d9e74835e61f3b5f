/*
 * Describes the five cities and turns each into finished meshes. A recipe pairs a city's colours
 * and light with the function that makes its kit of shapes; BuildModels runs that function, merges
 * buildings and plants into rows, and finishes the lot. CityAt reads just the description, so it
 * costs no modelling, while ModelsOfCity builds a city when it is first asked for and keeps it.
 * The references that both return stay valid until the program ends.
 */
#include "content/models/world/City.h"

#include <array>
#include <optional>

#include "content/models/world/CityKit.h"
#include "engine/platform/Error.h"

namespace content {
namespace {

constexpr int kBuildingsInRow = 4;
/// How far from the front of its block each building of a row stands. Uneven, so that their ends show from the road.
constexpr std::array<float, kBuildingsInRow> kSetbacks{7, 4, 6, 3};
// Width and depth of the footing under the landmark, whose top lies at y = 0.
constexpr Vec2 kLandmarkPlot{34, 34};

constexpr auto Hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };

// Designated initialisers must follow the order in which City, Atmosphere and Paving declare their
// fields, or this won't compile. Fields left out keep their defaults, which here means a glow of
// 0. Light is given as factors that may pass 1, such as 1.08 for red.
City Harbour() {
    return {
        .id = "Harbour",
        .name = "PORT AZURE",
        .atmosphere = {.zenith = Hex(0x1f7df2),
                       .horizon = Hex(0xd4f1ff),
                       .clouds = kWhite,
                       .fogStart = 110,
                       .fogEnd = 420,
                       .sunlight = {1.08f, 1.05f, 0.98f},
                       .shade = {0.78f, 0.79f, 0.92f},
                       .towardsSun = {-0.48f, 0.72f, -0.5f}},
        .paving = {.road = Hex(0x566084),
                   .markings = kWhite,
                   .kerb = kWhite,
                   .kerbStripe = Hex(0xf2493f),
                   .verge = Hex(0xf6e3bd),
                   .ground = Hex(0x1fbbe8),
                   .footing = Hex(0xd9bf94)},
        .drift = Drift::Glints,
    };
}

City Desert() {
    return {
        .id = "Desert",
        .name = "DUNE RIDGE",
        .atmosphere = {.zenith = Hex(0x25a5dc),
                       .horizon = Hex(0xffdfa6),
                       .clouds = Hex(0xfff3dc),
                       .fogStart = 110,
                       .fogEnd = 420,
                       .sunlight = {1.1f, 1.03f, 0.92f},
                       .shade = {0.82f, 0.71f, 0.76f},
                       .towardsSun = {0.5f, 0.68f, -0.52f}},
        .paving = {.road = Hex(0x645c74),
                   .markings = Hex(0xffe27a),
                   .kerb = Hex(0xfff3dc),
                   .kerbStripe = Hex(0xf06a2a),
                   .verge = Hex(0xeeb066),
                   .ground = Hex(0xf9c877),
                   .footing = Hex(0xd9854a)},
        .drift = Drift::Dust,
    };
}

City Alpine() {
    return {
        .id = "Alpine",
        .name = "FROST PEAK",
        .atmosphere = {.zenith = Hex(0x3668dc),
                       .horizon = Hex(0xd8e8ff),
                       .clouds = kWhite,
                       .fogStart = 100,
                       .fogEnd = 420,
                       .sunlight = {1.04f, 1.03f, 1.02f},
                       .shade = {0.72f, 0.78f, 0.95f},
                       .towardsSun = {-0.55f, 0.66f, -0.5f}},
        .paving = {.road = Hex(0x566a94),
                   .markings = Hex(0xeaf6ff),
                   .kerb = kWhite,
                   .kerbStripe = Hex(0x2f9bff),
                   .verge = Hex(0xdce9fb),
                   .ground = Hex(0xf2f7ff),
                   .footing = Hex(0xaebfe0)},
        .drift = Drift::Snow,
    };
}

City Blossom() {
    return {
        .id = "Blossom",
        .name = "PETAL BAY",
        .atmosphere = {.zenith = Hex(0x6f8ff2),
                       .horizon = Hex(0xffe0e6),
                       .clouds = Hex(0xfff4f6),
                       .fogStart = 100,
                       .fogEnd = 420,
                       .sunlight = {1.08f, 1.02f, 0.98f},
                       .shade = {0.84f, 0.75f, 0.9f},
                       .towardsSun = {0.48f, 0.7f, -0.52f}},
        .paving = {.road = Hex(0x5c5a84),
                   .markings = Hex(0xfff4f6),
                   .kerb = kWhite,
                   .kerbStripe = Hex(0xff6fa8),
                   .verge = Hex(0xf3ddd6),
                   .ground = Hex(0x86d667),
                   .footing = Hex(0x9a9cb4)},
        .drift = Drift::Petals,
    };
}

// The one city that sets `glow`, so its markings and kerbs shine by themselves.
City Neon() {
    return {
        .id = "Neon",
        .name = "NEON CITY",
        .atmosphere = {.zenith = Hex(0x0b0b33),
                       .horizon = Hex(0x7a2d9e),
                       .clouds = Hex(0x57349a),
                       .fogStart = 90,
                       .fogEnd = 420,
                       .sunlight = {0.95f, 0.95f, 1.08f},
                       .shade = {0.66f, 0.54f, 0.88f},
                       .towardsSun = {-0.45f, 0.72f, -0.52f}},
        .paving = {.road = Hex(0x282550),
                   .markings = Hex(0x6ff0ff),
                   .kerb = Hex(0x3a2f7a),
                   .kerbStripe = Hex(0xff4fc3),
                   .verge = Hex(0x39306e),
                   .ground = Hex(0x1d1944),
                   .footing = Hex(0x2a2460),
                   .glow = 1},
        .drift = Drift::Sparks,
    };
}

struct Recipe {
    City city;
    // A pointer rather than a finished kit, so that listing the recipes makes no shapes.
    CityKit (*makeKit)(const Paving&);
};

const Recipe& RecipeAt(int index) {
    // The position in this list is the index that callers use, so its order must match the one
    // promised for CityAt. Raising `kCityCount` without a new entry would still compile, but leave
    // a blank city with a null `makeKit`.
    static const std::array<Recipe, kCityCount> kRecipes{{
        {Harbour(), HarbourKit},
        {Desert(), DesertKit},
        {Alpine(), AlpineKit},
        {Blossom(), BlossomKit},
        {Neon(), NeonKit},
    }};
    return At(kRecipes, index);
}

Shape RowOfBuildings(const CityKit& kit, const Paving& paving, int row) {
    constexpr float kPlot = kBlockLength / kBuildingsInRow;
    Lot lot(kit.lot, paving.footing);
    for (int i = 0; i < kBuildingsInRow; ++i) {
        // Row 1 takes buildings 4 to 7, so `row` must leave four to take.
        const Shape& building = At(kit.buildings, row * kBuildingsInRow + i);
        // Subtracting the building's least x puts its front, not its centre, at the setback: one
        // that reaches from -5 is placed at x = 12 for a setback of 7. Plots are 15 long, so the
        // centres fall at z = -22.5, -7.5, 7.5 and 22.5.
        lot.Put(building, {{kSetbacks[i] - building.Min().x, (i + 0.5f) * kPlot - kBlockLength / 2}});
    }
    // The kit needs at least two plants. Both stand before the buildings, whose nearest setback is
    // 3, and turn with the row's number so that rows don't look alike.
    lot.Plant(kit.plants[0], {{2.4f, -22, 1, 70.0f * row}}).Plant(kit.plants[1], {{2.2f, 7, 0.9f, 50.0f * row}});
    // Returned by value, because Whole refers to a shape inside `lot`, which ends with this
    // function.
    return lot.Whole();
}

std::vector<MeshPtr> FinishAll(const std::vector<Shape>& shapes) {
    std::vector<MeshPtr> meshes;
    for (const Shape& shape : shapes) meshes.push_back(shape.Finish());
    return meshes;
}

CityModels BuildModels(const Recipe& recipe) {
    const Paving& paving = recipe.city.paving;
    // Kept as unfinished shapes until the end, since the same buildings are used twice: merged
    // into rows and finished singly.
    const CityKit kit = recipe.makeKit(paving);
    std::vector<Shape> rows;
    // Whole rows only. Ten buildings would give two rows, and the last two would appear just as
    // single models.
    for (int row = 0; row < Count(kit.buildings) / kBuildingsInRow; ++row)
        rows.push_back(RowOfBuildings(kit, paving, row));
    return {
        .buildings = FinishAll(kit.buildings),
        .plants = FinishAll(kit.plants),
        .props = FinishAll(kit.props),
        .lamp = kit.lamp.Finish(),
        .landmark = Footing(kLandmarkPlot, kit.lot, paving.footing).Add(kit.landmark).Finish(),
        .rows = FinishAll(rows),
        .groves = FinishAll(kit.groves),
        .barrier = kit.barrier.Finish(),
        .arch = kit.arch.Finish(),
    };
}

}  // namespace

const City& CityAt(int index) {
    return RecipeAt(index).city;
}

const CityModels& ModelsOfCity(int index) {
    // One slot for each city, so asking for one doesn't build the rest. A slot is filled once and
    // never cleared, which keeps earlier references good.
    static std::array<std::optional<CityModels>, kCityCount> built;
    std::optional<CityModels>& models = At(built, index);
    if (!models) models = BuildModels(RecipeAt(index));
    return *models;
}

}  // namespace content
