#pragma once

#include <string>

#include "app/SavedGame.h"

namespace autoplay {

/// The board of the saved records, by tile.
app::Board SavedBoard();
/// The board as the main screen's tiles hold it.
app::Board ShownBoard();

/// "0: Tires 4, 1: Body 2 (boxed)".
std::string Describe(const app::Board& board);
std::string TileName(int index);

}  // namespace autoplay
