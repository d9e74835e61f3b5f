#pragma once

#include <string>

/// The pictures in the garage's cells, as SVG text, by the look's index on the car.
namespace content::sprites {

std::string PaintPicture(int index);
std::string StickerPicture(int index);
std::string UnderglowPicture(int index);

}  // namespace content::sprites
