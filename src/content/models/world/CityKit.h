#pragma once

#include "content/models/world/City.h"
#include "content/models/world/Masonry.h"

namespace content {

/// How far the water lies below a quay.
inline constexpr float kWaterLevel = -1.5f;

/// What a city is made of, before it is merged into blocks and finished. The fields are those of `CityModels`.
struct CityKit {
    /// The rows take these in order, four each.
    std::vector<Shape> buildings;
    /// The first two line the rows.
    std::vector<Shape> plants;
    std::vector<Shape> props;
    Shape lamp;
    Shape landmark;
    std::vector<Shape> groves;
    Shape barrier;
    Shape arch;
    /// The ground that rows and the landmark stand on.
    Color lot;
};

CityKit HarbourKit(const Paving& paving);
CityKit DesertKit(const Paving& paving);
CityKit AlpineKit(const Paving& paving);
CityKit BlossomKit(const Paving& paving);
CityKit NeonKit(const Paving& paving);

/// Where a model stands on a lot.
struct Spot {
    float x = 0;
    float z = 0;
    float scale = 1;
    float yaw = 0;
};

/// A block being laid out: a plot of `kBlockDepth` by `kBlockLength` on its footing.
class Lot {
public:
    Lot(Color ground, Color footing, float level = 0);

    Lot& Put(const Shape& model, std::initializer_list<Spot> spots);
    /// The same, with a patch of shade under each.
    Lot& Plant(const Shape& model, std::initializer_list<Spot> spots);

    const Shape& Whole() const { return _whole; }

private:
    Shape _whole;
    Color _ground;
    float _level;
};

/// A plinth whose top, `size` in x and z, lies at y = 0.
Shape Footing(Vec2 size, Color top, Color sides);

/// A barrier piece: a low wall under a rail.
Shape Barrier(Color wall, const Surface& rail);

}  // namespace content
