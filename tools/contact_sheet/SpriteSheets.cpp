// The flat artwork: the board pictures on tiles, and every other sprite by name.

#include "ContactSheet.h"
#include "content/sprites/Shapes.h"
#include "content/sprites/Sprites.h"
#include "content/widgets/Widgets.h"

namespace sheets {
namespace {

using namespace content;

/// The side of a tile when all 24 are on the board, the smallest that they get.
constexpr float kTileSize = 150;

// Needed anew for each shot, since the shot empties the stage. The picture is added first, so what
// the caller adds to the canvas comes after it.
SceneObject& Backdrop(ContactSheet& sheet) {
    SceneObject& canvas = sheet.AddCanvas();
    widgets::Picture(canvas, "Backdrop", {}, "", {.color = palette::Navy});
    return canvas;
}

// Counts from the top left corner, with y negative going down, and leaves 10 units between cells.
// With 5 columns and a pitch of 160, index 7 is column 2 of row 1: x = 410, y = -250, size = 150.
// The size follows the horizontal pitch alone, so a taller pitch leaves room under the picture.
widgets::Box GridCell(int index, int columns, Vec2 pitch) {
    const int row = index / columns;
    return {.x = 10 + pitch.x * (index % columns + 0.5f),
            .y = -10 - pitch.y * (row + 0.5f),
            .size = pitch.x - 10,
            .anchor = ui::anchor::TopLeft};
}

void DrawBoard(ContactSheet& sheet) {
    DefineSprites();
    // A canvas has two units to a pixel, so it is 820 wide here: five tiles at a pitch of 160, and
    // a margin of 10 on both sides.
    sheet.SetGrid(2, 410, 440);
    for (const std::string family : {"parts/body", "parts/engine", "parts/tires", "boxes/box"}) {
        SceneObject& canvas = Backdrop(sheet);
        for (int level = 1; level <= 25; ++level) {
            const widgets::Box cell = GridCell(level - 1, 5, Vec2(kTileSize + 10));
            SceneObject& tile = widgets::Picture(canvas, "Tile", cell, shapes::Tile(palette::Mist))->Object();
            widgets::Picture(tile, "Item", {.y = 4, .size = -14}, fmt::format("{}_{}", family, level));
            widgets::Badge(tile, "Level", {.x = -24, .y = 24, .size = 52, .anchor = ui::anchor::BottomRight},
                           {.text = std::to_string(level), .color = palette::Navy});
        }
        sheet.Shoot(family);
    }
}

void DrawSprites(ContactSheet& sheet) {
    constexpr int kColumns = 6, kPerPage = kColumns * 9;
    DefineSprites();
    std::vector<std::string> names = DrawnSpriteNames();
    // `DrawBoard` shows these families already.
    std::erase_if(names, [](const auto& name) { return name.starts_with("parts/") || name.starts_with("boxes/"); });
    std::ranges::copy(SpriteFileNames(), std::back_inserter(names));

    sheet.SetGrid(3, 540, 960);
    for (int first = 0; first < Count(names); first += kPerPage) {
        SceneObject& canvas = Backdrop(sheet);
        // The last page may be partly filled: 60 names make pages of 54 and 6.
        for (int i = first; i < std::min(first + kPerPage, Count(names)); ++i) {
            const std::string& name = At(names, i);
            SceneObject& picture =
                widgets::Picture(canvas, name, GridCell(i - first, kColumns, {176, 208}), name)->Object();
            // Hangs below the picture, in the 42 units between its size of 166 and the row pitch
            // of 208.
            widgets::Label(picture, "Name", {.y = -16, .height = 30, .anchor = ui::anchor::Bottom},
                           {.text = name, .size = 22, .plain = true});
        }
        sheet.Shoot();
    }
}

const SheetEntry kBoard("board", DrawBoard);
const SheetEntry kSprites("sprites", DrawSprites);

}  // namespace
}  // namespace sheets
