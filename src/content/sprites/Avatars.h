#pragma once

#include <string>

/// Round portraits of the drivers, as SVG text.
namespace content::sprites {

/// A rival, from 0 to 11.
std::string AvatarPicture(int index);
std::string PlayerAvatarPicture();

}  // namespace content::sprites
