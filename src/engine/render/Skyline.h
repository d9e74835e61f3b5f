#pragma once

#include "engine/math/Color.h"

namespace engine {

class RandomStream;
class SkyMesh;

/// The shapes that stand on the horizon.
enum class Skyline { Flat, Towers, Hills, Mesas, Peaks };

/// One row of them, all the way round.
struct SkylineRow {
    Skyline kind = Skyline::Flat;
    /// Of the tallest, in degrees.
    float height = 0;
    Color color;
    /// Windows on towers and snow on peaks; clear for none.
    Color accent = kClear;
    /// How far it stands out from the sky at the top, 0..1. It always melts into the horizon.
    float strength = 1;
};

void PaintSkyline(SkyMesh& mesh, const SkylineRow& row, RandomStream& random);

}  // namespace engine
