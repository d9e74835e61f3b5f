#pragma once

#include <string>

#include "engine/math/Color.h"

/// Cups and combo badges, as SVG text.
namespace content::sprites {

std::string CupPicture(engine::Color metal);
/// The badge of a run of 2 to 5 merges.
std::string ComboPicture(int count);

}  // namespace content::sprites
