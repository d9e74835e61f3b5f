/*
 * Puts the saved records and the tiles on screen into one list form, so that a test can compare or
 * print them.
 */
#include "autoplay/Boards.h"

#include "core/DataManager.h"
#include "engine/reflect/EnumNames.h"
#include "merge/board/Item.h"
#include "merge/board/MergeGame.h"
#include "merge/board/Tile.h"

namespace autoplay {

app::Board SavedBoard() {
    app::Board board;
    for (const auto& item : core::CurrentItems()->itemsData)
        board.push_back({item->ItemTileIndex, item->ItemType, item->ItemLevel, item->BoxIsOpened});
    // The records come in their own order, while ShownBoard follows the tiles, so sorting is what
    // lets the two match.
    std::ranges::sort(board);
    return board;
}

app::Board ShownBoard() {
    app::Board board;
    for (const auto& tile : merge::MergeGame::Find()->tiles)
        if (const auto item = tile->ItemObject)
            board.push_back({tile->TileIndex(), item->ItemType, item->ItemLevel, item->IsOpened});
    return board;
}

std::string Describe(const app::Board& board) {
    std::string text;
    // The separator goes before each entry but the first, so an empty board gives an empty text.
    for (const app::BoardItem& item : board)
        text += fmt::format("{}{}: {} {}{}", text.empty() ? "" : ", ", item.tile, engine::EnumName(item.type),
                            item.level, item.isOpened ? "" : " (boxed)");
    return text;
}

std::string TileName(int index) {
    return fmt::format("Tile{}", index);
}

}  // namespace autoplay
