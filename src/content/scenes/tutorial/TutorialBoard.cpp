/*
 * Assembles the tutorial's merge board from the shared board looks and the tutorial's own game
 * components. Templates describe the two kinds of box, a fixed script says which part each new
 * item holds, and the tiles and the box button are then wired to the game. The tiles are laid out
 * before the function returns, because the hints are placed by their positions.
 */
#include "content/scenes/tutorial/TutorialBoard.h"

#include "tutorial/board/FillItem.h"
#include "tutorial/board/TapComponent.h"
#include "tutorial/board/Tile.h"

namespace content {
namespace {

using namespace widgets;
using enum core::ItemType;
using TutorialGarage::Item;

/// With no fewer, a full board always holds a pair: at most two of its parts are upgraded, and there are three kinds.
constexpr int kTiles = 6;
/// By creation number. The fill box lands on tile 0, so the tyres that the hints point at land on tiles 1 and 2, and
/// the second body comes from the box button.
constexpr core::ItemType kScript[] = {None, None, Tires, Tires, Engine, Engine, Body, Body};
constexpr const char* kBlueBox = "boxes/box_4";
constexpr const char* kPlainBox = "boxes/box_1";

// Tires at level 1 give "parts/tires_1". None gives no picture, and a type other than None, Body
// or Engine falls through to the tyres.
SpritePtr PartPicture(core::ItemType type, int level) {
    if (type == None) return nullptr;
    return Sprite::Load(fmt::format("parts/{}_{}", type == Body ? "body" : type == Engine ? "engine" : "tires", level));
}

template <class Kind>
Template<Item> Package(const char* box) {
    // The template keeps `box` as a bare pointer, so the string must live as long as the template
    // does, as the literals above do.
    return {"Package", [box](SceneObject& root) -> Ref<Item> {
                const board_looks::Item look = board_looks::MakeItem(root);
                look.picture->SetSprite(Sprite::Load(box));

                const Ref<Item> item = root.Add<Kind>();
                item->_itemImage = look.picture;
                item->_itemLevelBadge = look.levelBadge;
                item->_itemLevel_TXT = look.level;
                item->_itemMergeableHighlight_IMG = look.canMergeMark;
                item->_itemUnMergeable_IMG = look.cannotMergeMark;
                item->_itemFailMerge_IMG = Picture(root, "Refused", {.size = 130}, "icons/blocked");
                item->_itemFailMerge_IMG->Object().SetActive(false);
                // The template isn't told which part an item will hold, so it supplies the
                // upgraded picture of all three kinds.
                item->mergedBody = PartPicture(Body, 1);
                item->mergedEngine = PartPicture(Engine, 1);
                item->mergedTire = PartPicture(Tires, 1);
                item->_mergeParticle = board_looks::MergeBurst();
                // Settled at compile time, so that a plain Item needn't have this event.
                if constexpr (std::is_same_v<Kind, TutorialGarage::FillItem>)
                    Kind::OnFillBoxOpen.Add(
                        item, [&root] { board_looks::MergeBurst().Instantiate(root.Position(), {}, root.Parent()); });
                return item;
            }};
}

SceneObject& AddFillButton(SceneObject& controls, TutorialGarage::MergeGame& game) {
    const board_looks::BoxButton look = board_looks::AddBoxButton(controls);
    // Here it has the row to itself.
    auto& rect = ui::RectTransform::Of(look.root);
    rect.SetAnchoredPosition({kScreenWidth / 2, rect.AnchoredPosition().y});

    const auto button = look.root.Add<TutorialGarage::TapComponent>();
    button->lerpSpeed = 14;
    button->_mergeGame = game;
    button->_tapFillImage = look.fill;
    button->_tapParticleSystem = look.tapParticles;
    button->tapCounter_TXT = look.countdown;
    look.button->onClick.Add(button, &TutorialGarage::TapComponent::Click);
    // The button and the game refer to each other, so both links are made here.
    game.fillButton = button;
    return look.root;
}

}  // namespace

TutorialBoard AddTutorialBoard(SceneObject& screen) {
    const board_looks::Board board = board_looks::AddBoard(screen);
    const auto game = board.root.Add<TutorialGarage::MergeGame>();
    game->mergePanel = board.root;
    game->packages = {Package<TutorialGarage::FillItem>(kBlueBox), Package<Item>(kPlainBox)};
    // The two lists run in parallel. None adds an empty picture to keep them in step, so that
    // index 2 is Tires in one and "parts/tires_0" in the other.
    for (const core::ItemType type : kScript) {
        game->ItemType.push_back(type);
        game->ItemSprite.push_back(PartPicture(type, 0));
    }

    for (int i = 0; i < kTiles; ++i) {
        SceneObject& tile = Group(board.grid->Object(), fmt::format("Tile{}", i));
        board_looks::MakeTile(tile);
        game->tiles.push_back(tile.Add<TutorialGarage::Tile>());
    }
    // Puts the tiles in their places now. Without it, hints built right afterwards would measure
    // tiles that haven't been laid out.
    board.grid->Rebuild();
    // The grid's parent serves as the layer over the tiles: a child added to it now comes after
    // the grid.
    return {game, AddFillButton(board.controls, *game), *board.grid->Object().Parent()};
}

}  // namespace content
