/*
 * Checks the rectangles that anchors, parents and layout groups give on a screen of 1080 by 1920.
 * Anchored placements are read at once, while layout groups are read after a Step has arranged
 * their children.
 */
#include "UiTest.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"

namespace engine::ui {
namespace {

using Layout = UiTest;

TEST_F(Layout, AnchorsFollowTheParentAndTheObjectsOwnPosition) {
    // The insets run left, bottom, right, top: 1080 - 40 - 40 and 1920 - 100 - 820 leave 1000 each
    // way.
    SceneObject& panel = AddRect(screen, "Panel", Placement::Stretch({40, 100, 40, 820}));
    SceneObject& close =
        AddRect(panel, "Close", Placement::At(anchor::TopRight, {-10, -10}, {100, 100}, anchor::TopRight));
    ExpectRect(panel, {40, 100}, {1000, 1000});
    ExpectRect(close, {930, 990}, {100, 100});

    close.SetLocalPosition(close.LocalPosition() + Vec3{-30, 0, 0});
    EXPECT_EQ(RectTransform::Of(close).AnchoredPosition(), Vec2(-40, -10));
    RectTransform::Of(panel).SetSize({600, 1000});
    // The panel shrinks around its centre at 540, so its right edge comes to 840. Minus the new
    // offset of 40 and the width of 100, that gives 700.
    ExpectRect(close, {700, 990}, {100, 100});
}

TEST_F(Layout, ANewParentKeepsThePlaceOnScreenOrThePlacement) {
    SceneObject& tile = AddBox(screen, "Tile", {300, 300});
    const Template<> item("Item", [](SceneObject& root) -> Ref<SceneObject> {
        RectTransform::Of(root).Place(Placement::Stretch({10, 10, 10, 110}));
        return root;
    });
    SceneObject& instance = *item.Instantiate(tile);
    // Instantiating applies the insets to the new parent: the tile starts at 200, and its height
    // of 200 loses 10 and 110. SetParent below keeps the place on screen instead.
    ExpectRect(instance, {210, 210}, {180, 80});
    ExpectRect(instance.Copy(), {210, 210}, {180, 80});

    instance.SetParent(screen);
    ExpectRect(instance, {210, 210}, {180, 80});
}

TEST_F(Layout, ARowSharesItsRoomAndClosesGaps) {
    SceneObject& row = AddBox(screen, "Row", {500, 100}, {1000, 200});
    row.Add<HorizontalLayout>(20)->padding = Borders::All(10);
    SceneObject& icon = AddBox(row, "Icon", {}, {100, 100});
    SceneObject& name = AddBox(row, "Name", {}, {1, 60});
    name.Add<LayoutElement>()->flexible = 1;
    Step();
    ExpectRect(icon, {10, 50}, {100, 100});
    // The name starts after padding 10, icon 100 and gap 20, and takes all the room up to 990.
    // Without the icon the gap goes too, which leaves 10 to 990.
    ExpectRect(name, {130, 70}, {860, 60});

    icon.SetActive(false);
    Step();
    ExpectRect(name, {10, 70}, {980, 60});
}

TEST_F(Layout, NestedGroupsAndGrowingLabelsSettleInOneFrame) {
    SceneObject& list = AddRect(screen, "List", Placement::At(anchor::TopLeft, {}, {320, 0}, anchor::TopLeft));
    const Ref<VerticalLayout> column = list.Add<VerticalLayout>(10);
    column->fitContent = column->stretchAcross = true;

    const Ref<GridLayout> grid = AddBox(list, "Grid", {}).Add<GridLayout>();
    grid->spacing = {10, 10};
    grid->fitContent = true;
    for (int i = 0; i < 4; ++i) AddBox(grid->Object(), "Cell", {});
    const TextStyle style{.size = 50, .fit = TextFit::GrowHeight, .lineSpacing = 1};
    const Ref<Label> note = AddRect(list, "Note").Add<Label>("a<br>b", style);
    Step();

    // The list's width of 320 holds three cells of 100 with gaps of 10, so the fourth opens a
    // second row at 1920 - 210. The note's two lines of 50 follow after another 10, down to 1600.
    ExpectRect(grid->Object().Child(3), {0, 1710}, {100, 100});
    ExpectRect(note->Object(), {0, 1600}, {320, 100});
    ExpectRect(list, {0, 1600}, {320, 320});
}

}  // namespace
}  // namespace engine::ui
