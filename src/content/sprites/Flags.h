#pragma once

#include <string>

/// Invented flags, as SVG text.
namespace content::sprites {

/// A driver's country, from 0 to 11.
std::string FlagPicture(int index);
/// Harbour, desert, alpine, blossom or neon night, from 0 to 4.
std::string CityFlagPicture(int index);

}  // namespace content::sprites
