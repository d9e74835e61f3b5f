#pragma once

#include <string>
#include <vector>

namespace content {

/// Makes the pictures that are drawn in code loadable by name, like the files under assets/sprites. Call it once for
/// each engine, before any scene is built; nothing is drawn until it is shown.
void DefineSprites();

/// The names that `DefineSprites` defines, family by family.
std::vector<std::string> DrawnSpriteNames();
/// The names of the files under assets/sprites, in alphabetical order.
std::vector<std::string> SpriteFileNames();

}  // namespace content
