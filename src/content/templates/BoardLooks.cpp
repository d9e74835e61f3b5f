/*
 * Builds the looks of the merge board: the deck with its grid, the faces of tiles, the items on
 * them, the box button and the burst for a merge. `AddBoard` comes first, as its result supplies
 * the `controls` object that the box button is placed in and the grid that parents the tiles. The
 * builders return references to the parts that change during play, so that callers needn't search
 * the tree by name. Parts that belong to a passing state are built at once and left inactive.
 */
#include "content/templates/BoardLooks.h"

#include "content/scenes/main/MainLayout.h"
#include "content/sprites/Shapes.h"
#include "content/templates/ScreenParticles.h"
#include "core/components/DestroySelf.h"
#include "engine/config/Configs.h"
#include "engine/ui/LinearLayout.h"

namespace content::board_looks {
namespace {

using namespace widgets;
namespace layout = main_layout;

constexpr float kTileRadius = 24;
constexpr float kTileGap = 10;

// The object is switched off here, so whoever holds the returned image shows the mark by
// activating its object, not the image alone.
Ref<ui::Image> AddMark(SceneObject& item, std::string name, SpritePtr sprite, Color color) {
    const auto mark = Picture(item, std::move(name), {}, std::move(sprite), {.color = color});
    mark->Object().SetActive(false);
    return mark;
}

/// Hidden, in the item's corner. It grows leftwards with its text, and is larger on a large tile.
Ref<ui::Label> AddLevelBadge(SceneObject& item) {
    constexpr float kHeight = 50;
    constexpr float kUsualTile = 155;
    SceneObject& badge =
        ui::AddRect(item, "Level", ui::Placement::At(anchor::BottomRight, {-2, 4}, Vec2(kHeight), anchor::BottomRight));
    MakePanel(badge, {.color = palette::Slate, .radius = 22, .catchesHits = false});
    const auto row = badge.Add<ui::HorizontalLayout>();
    row->fitContent = true;
    row->padding = {.left = 14, .right = 14};
    badge.SetActive(false);
    ui::RectTransform& rect = ui::RectTransform::Of(item);
    // The badge keeps its own size up to a tile 155 wide, then grows with the tile: 186 gives a
    // scale of 1.2, and from 232.5 up it stays at 1.5. It follows the item's width, so an item
    // moved to a larger tile needs no call from outside.
    rect.onResized.Add(badge, [&] { badge.SetLocalScale(std::clamp(rect.Width() / kUsualTile, 1.0f, 1.5f)); });
    return Group(badge, "Number", {.size = kHeight})
        .Add<ui::Label>("", ui::TextStyle{.size = 34, .fit = ui::TextFit::GrowWidth});
}

void AddDeck(SceneObject& controls) {
    // It runs off the screen, so that no edge shows when the board is jolted.
    constexpr float kOverhang = 12;
    // The top edge sits at `kDeckTop`, and the lower edge ends up `kDeckRadius` + 12 below the
    // bottom of the screen. That puts the lower rounded corners out of sight, even with a jolt of
    // up to 12 upwards.
    const float height = layout::kDeckTop + layout::kDeckRadius + kOverhang;
    const Box box{.y = layout::kDeckTop - height / 2,
                  .width = kScreenWidth + 2 * kOverhang,
                  .height = height,
                  .anchor = anchor::Bottom};
    SceneObject& deck =
        Panel(controls, "Backing", box, {.color = palette::Navy, .radius = layout::kDeckRadius})->Object();
    Picture(deck, "Rim", {.y = -36, .width = -24, .height = 56, .anchor = anchor::Top}, shapes::Sheen(28),
            {.color = palette::Blue.WithAlpha(0.55f)});
}

}  // namespace

std::shared_ptr<core::PartListSO> PartPictures() {
    return Configs::Load<core::PartListSO>("PartPictures");
}

std::shared_ptr<core::SpriteListSO> BoxPictures() {
    return Configs::Load<core::SpriteListSO>("BoxPictures");
}

Board AddBoard(SceneObject& screen) {
    const Vec2 size = layout::kBoardSize;
    SceneObject& root = Group(screen, "MergePanel",
                              {.y = layout::kBoardY, .width = size.x, .height = size.y, .anchor = anchor::Bottom});
    // The root's position is the middle of the tiles, so this offset brings the controls back to
    // the middle of the screen. On a screen 1920 high with the board at 400, they go up by 960 -
    // 400 = 560, which lands them at 960.
    SceneObject& controls =
        Group(root, "Controls",
              {.y = kScreenHeight / 2.0f - layout::kBoardY, .width = kScreenWidth, .height = kScreenHeight});
    AddDeck(controls);
    Well(root, "Well");

    SceneObject& tiles = Group(Screen(root, "Board", layout::order::Board), "Tiles", {.size = -24});
    const auto grid = tiles.Add<core::FlexGridLayout>();
    grid->spacing = Vec2(kTileGap);
    return {root, controls, grid};
}

SpritePtr TileFace() {
    return shapes::Tile(palette::Mist);
}

Ref<ui::Image> MakeTile(SceneObject& object) {
    const auto face = object.Add<ui::Image>(TileFace());
    // Half the gap on either side makes the touch areas of neighbours meet in the middle: 5 + 5
    // covers the gap of 10. Keep it tied to the grid's spacing, or touches between tiles would be
    // lost or claimed twice.
    face->hitMargin = kTileGap / 2;
    return face;
}

Item MakeItem(SceneObject& object) {
    ui::RectTransform::Of(object);
    // The order of creation is the order of drawing. The gold and green marks go in before the
    // picture and stay behind it, while the badge and the dark `CannotMerge` veil come after and
    // lie over it.
    const auto best = AddMark(object, "Best", shapes::Tile(palette::Lighter(palette::Gold, 0.62f)), kWhite);
    Picture(best->Object(), "Frame", {}, shapes::Frame(kTileRadius, 7), {.color = palette::Gold});
    const auto canMerge = AddMark(object, "CanMerge", shapes::Frame(kTileRadius, 10), palette::Green);

    const auto picture = Picture(object, "Picture", {}, "boxes/box_1", {.catchesHits = true});
    picture->GetRect().Place({.size = {}, .anchorMin = {0.06f, 0.09f}, .anchorMax = {0.94f, 0.97f}});
    // The picture is inset from the item, so the margin gives back touch area at the edges. On an
    // item 155 wide the inset at each side is 0.06 * 155 = 9.3, which the 10 makes up for.
    picture->hitMargin = kTileGap;

    const Ref<ui::Label> level = AddLevelBadge(object);
    const auto cannotMerge = AddMark(object, "CannotMerge", shapes::Round(kTileRadius), palette::Navy.WithAlpha(0.66f));
    // The label sits on the "Number" child, so its parent is the badge itself, the object to
    // activate when a level is to be shown.
    return {picture, *level->Object().Parent(), level, best, canMerge, cannotMerge};
}

BoxButton AddBoxButton(SceneObject& controls) {
    const ButtonParts key = Button(controls, "BoxButton", layout::kBoxButton, {.color = palette::Blue, .silent = true});
    const auto picture =
        Picture(key.face, "Box", {.x = 76, .y = 4, .size = 128, .anchor = anchor::Left}, "boxes/box_1");
    Label(key.face, "Caption", {.x = 66, .y = 32, .width = 340, .height = 44}, {.text = "TAP FOR BOXES", .size = 32});
    const BarParts bar = Bar(key.face, "Bar", {.x = 66, .y = -24, .width = 348, .height = 56}, {.text = "10"});

    // The stars get a canvas of their own in the effects order, yet hang from the picture, so they
    // spring from the box wherever it is placed.
    SceneObject& spout = Screen(picture->Object(), "TapParticles", layout::order::BoardEffects);
    return {key.root, key.button, picture, bar.fill, bar.label, spout.Add<ParticleSystem>(screen_particles::TapStar())};
}

Template<> MergeBurst() {
    return {"MergeBurst", [](SceneObject& root) -> Ref<SceneObject> {
                ui::RectTransform::Of(root);
                SceneObject& over = Screen(root, "Canvas", layout::order::BoardEffects);
                over.AddChild("Ring").Add<ParticleSystem>(screen_particles::Ring(palette::White, 330));
                over.AddChild("Stars").Add<ParticleSystem>(screen_particles::Stars(palette::Gold, 12));
                // It goes on the root, above the canvas, so that the ring and the stars are
                // removed together with it.
                root.Add<core::DestroySelf>();
                return root;
            }};
}

}  // namespace content::board_looks
