#pragma once

#include <string>

/// The pictures on the merge board, as SVG text, for levels 1 to 25. Every fifth level starts a new shape, and within
/// a shape each level has its own colour and adds something to the outline. The parts also have a rusty level 0.
namespace content::sprites {

std::string BodyPicture(int level);
std::string EnginePicture(int level);
std::string TiresPicture(int level);
std::string BoxPicture(int level);

}  // namespace content::sprites
