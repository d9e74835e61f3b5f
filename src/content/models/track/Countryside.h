#pragma once

#include "content/Prelude.h"

namespace content {

/// The colours that a city's race tracks have beyond those of its streets.
struct Countryside {
    Color land;
    Color cliff;
    /// What lies below the land, as far as one can see: water, or the bed of a canyon.
    Color floor;
    /// Of bridges and hoops.
    Color steel;
    Color accent;
};

const Countryside& CountrysideOf(int city);

}  // namespace content
