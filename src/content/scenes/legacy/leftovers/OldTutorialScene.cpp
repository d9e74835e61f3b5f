/*
 * Builds the main scene with its box spawner switched off and lets a TuttorialMerge driver drop
 * the boxes instead. When the scene starts, TileLink gives the driver the unlocked tiles; each box
 * it drops carries a Parcel, which turns into a board item and then has the driver check for empty
 * tiles again. A separate TutorialManager holds four hints, each with a key that shows it. The
 * order of the children under "Controls" matters, since the driver looks up its box parent by
 * position.
 */
#include "content/scenes/legacy/leftovers/LeftoverPieces.h"
#include "content/scenes/main/MainLayout.h"
#include "content/scenes/main/hud/Hint.h"
#include "content/templates/BoardLooks.h"
#include "legacy/tutorial/TutorialManager.h"
#include "legacy/tutorial/TuttorialMerge.h"
#include "merge/board/CreateBoxFillComponent.h"
#include "merge/board/MergeGame.h"
#include "merge/board/Tile.h"

namespace content::leftovers {
namespace {

using namespace widgets;
using legacy::TutorialManager;
using legacy::TuttorialMerge;
namespace layout = main_layout;

/// Hands the driver the board's usable tiles, which are made only when the board starts.
class TileLink final : public Component {
    // Puts this start after the board's own, which makes the tiles. Run earlier, the loop below
    // would find nothing to hand over.
    int ExecutionOrder() const override { return 1; }

    // Looks for the driver on its own object, so both components must be added to the same one, as
    // BuildOldTutorialScene does. Locked tiles are left out.
    void OnStart() override {
        for (const Ref<merge::Tile>& tile : merge::MergeGame::Find()->tiles)
            if (tile->IsUnlocked) Object().Get<TuttorialMerge>()->tiles.push_back(tile);
    }
};

/// The driver only drops a box over a tile. There it becomes an item of the board, if the tile has room.
class Parcel final : public Component {
public:
    explicit Parcel(core::ItemType content) : _content(content) {}

private:
    // Looks for an empty tile within a distance of 1 from where the box was dropped. If the tile
    // there is taken, or no tile is that near, no item is made and the box still disappears.
    void OnStart() override {
        const Ref<merge::MergeGame> game = merge::MergeGame::Find();
        for (const Ref<merge::Tile>& tile : game->tiles) {
            if (!tile->IsEmpty() || glm::distance(tile->Object().Position(), Object().Position()) > 1) continue;
            game->CreateItem(std::make_shared<core::ItemData>(core::ItemData{tile->TileIndex(), false, _content, 1}),
                             *tile);
        }
        Object().Destroy();
        // Comes after the items are made, so the driver counts the board with the new item already
        // on it.
        TuttorialMerge::Instance().EmptyTileChecker();
    }

    core::ItemType _content;
};

// Makes a template whose builder puts a Parcel with the given content on the new root. The content
// is captured by value, so the template can be used long after this call.
Template<> ParcelOf(core::ItemType content) {
    return {"Parcel", [content](SceneObject& root) -> Ref<SceneObject> {
                root.Add<Parcel>(content);
                return root;
            }};
}

/// Key `index` of a row over the road.
Ref<ui::Button> AddKey(SceneObject& parent, std::string name, int index, std::string icon) {
    // Keys stand 118 apart from the left edge: index 0 at x 83, index 4 at 83 + 4 * 118 = 555.
    const Box box{.x = 83 + 118 * static_cast<float>(index), .y = 1560, .anchor = anchor::BottomLeft};
    return IconButton(parent, std::move(name), box, {.icon = std::move(icon)}).button;
}

// Adds the box button, the bin and the five-box key to `controls`, and links to the driver the
// images and the text it changes. These are the first three of the seven controls that
// BuildOldTutorialScene relies on.
void AddFillControls(Ref<TuttorialMerge> driver, SceneObject& controls) {
    const board_looks::BoxButton box = board_looks::AddBoxButton(controls);
    driver->tapFillImage = box.fill;
    driver->countdownTxt = box.countdown;
    box.button->onClick.Add(driver, &TuttorialMerge::FillSpeedUp);

    driver->deleteButtonImage =
        Picture(controls, "DeleteMode", {.x = 90, .y = 1400, .size = 88, .anchor = anchor::BottomLeft}, "icons/bin",
                {.catchesHits = true});
    driver->deleteButtonImage->Object().SetLocalScale(1.2f);
    driver->deleteButtonSprite = Sprite::Load("icons/bin_open");
    MakeButton(driver->deleteButtonImage->Object())->onClick.Add(driver, &TuttorialMerge::DeleteModeButton);

    AddKey(controls, "FiveBoxes", 0, "boxes/box_1")->onClick.Add(driver, &TuttorialMerge::OpenTutorialBlueBox);
}

/// Dims all of the screen but `box`.
SceneObject& AddSpotlitHint(SceneObject& parent, std::string name, Box box) {
    // The hole still shows the whole control when it has pulsed down to 0.8.
    box.width = box.width / 0.8f + 20;
    // With a height of 100 the hole is 100 / 0.8 + 20 = 145, which shrinks to 116 at the lowest
    // pulse and so leaves 8 to spare on each side.
    box.height = box.height / 0.8f + 20;
    SceneObject& hint = Group(parent, std::move(name), box);
    AddSpotlight(hint, 48, 0.7f);
    Hand(hint, "Hand", {.x = 40, .y = 10});
    return hint;
}

// Builds the hints on a screen of their own under the merge game, so they don't count among the
// children of `controls`. Only the four keys go there.
void AddHints(MainScene& scene, SceneObject& controls) {
    const auto manager = SceneObject::Create("TutorialManager").Add<TutorialManager>();
    SceneObject& hints = Screen(scene.mergeGame->Object(), "Hints", layout::order::Hints);
    manager->isActive = true;
    // Listed in the same order as the keys below: tap, swirl, room, daily. Keep the two in step.
    manager->TuttorialObjects = {
        AddSpotlitHint(hints, "TapHint", layout::kBoxButton),
        SunRays(hints, "SwirlHint", {.y = layout::kBoardY, .anchor = anchor::Bottom}, palette::Gold),
        Hand(hints, "RoomHint", {.x = 930, .y = 1610, .anchor = anchor::BottomLeft}, {.taps = false}),
        Pill(hints, "DailyHint", {.x = 60, .y = 400, .width = 640, .height = 100},
             {.text = "Come back every day!", .icon = "icons/star"})
            .root};
    // Hints start hidden and wait for a key to ask the manager for one.
    for (const Ref<SceneObject>& hint : manager->TuttorialObjects) hint->SetActive(false);

    AddKey(controls, "ShowTap", 1, "icons/pointer")->onClick.Add(manager, &TutorialManager::TutorialTap);
    AddKey(controls, "ShowSwirl", 2, "icons/bolt")->onClick.Add(manager, &TutorialManager::TutorialSwirl);
    AddKey(controls, "ShowRoom", 3, "icons/garage")->onClick.Add(manager, &TutorialManager::TutorialTapToRoom);
    AddKey(controls, "ShowDaily", 4, "icons/star")->onClick.Add(manager, &TutorialManager::TutorialTapToDaily);
}

}  // namespace

void BuildOldTutorialScene() {
    MainScene scene = BuildMainScene();
    // Both the spawner and its button go, so that boxes come from the older driver alone. They are
    // switched off rather than destroyed, as the button's parent is still needed below.
    scene.boxSpawner->Object().SetActive(false);
    scene.boxSpawner->boxButton->SetActive(false);

    SceneObject& root = Group(*scene.boxSpawner->boxButton->Parent(), "OldTutorial");
    const auto driver = root.Add<TuttorialMerge>();
    root.Add<TileLink>();
    driver->isFillActive = true;
    // The boxes the driver can drop: one kind holds tires, the other an engine.
    driver->packages = {ParcelOf(core::ItemType::Tires), ParcelOf(core::ItemType::Engine)};

    // The driver finds the parent of its boxes by position, behind exactly seven controls.
    SceneObject& controls = Group(root, "Controls");
    AddFillControls(driver, controls);
    AddHints(scene, controls);
    // Three controls from AddFillControls and four keys from AddHints come before it, so "Drop" is
    // the eighth child. Another control added to the group ahead of this line would shift it, and
    // the driver would look in the wrong place.
    Group(Group(controls, "Drop"), "Boxes");
}

}  // namespace content::leftovers
