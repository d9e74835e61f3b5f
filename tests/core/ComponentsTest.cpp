/*
 * Exercises components whose effect appears after a layout pass or over time: a grid, a sliding
 * switch, counting labels and a marker that removes itself. The tests build a small object tree,
 * let the engine step or wait just past the expected duration, and then read the resulting
 * positions, colours and texts.
 */
#include "core/components/DestroySelf.h"
#include "core/components/FlexGridLayout.h"
#include "core/components/LookAtCamera.h"
#include "core/components/SwitchToggle.h"
#include "core/text/UIUtilities.h"
#include "support/EngineTest.h"

using namespace core;

namespace {

using Components = EngineTest;

TEST_F(Components, TheGridGainsColumnsAndShrinksItsCellsToFit) {
    // Cells are square and the block is centred in the 1000 by 1000 board. Ten tiles take 4
    // columns: (1000 - 3 * 10) / 4 = 242.5. Their 3 rows are 747.5 high, which leaves 126.25
    // below, and the tenth tile is second in its row, at x = 252.5. Six tiles keep a side of 300
    // although 3 columns could hold more, so their block starts at x = 40.
    const struct {
        int children;
        float side;
        Vec2 lastCorner;  ///< its bottom left, from that of the grid
    } cases[] = {
        {6, 300, {660, 195}},       {10, 242.5f, {252.5f, 126.25f}},
        {13, 192, {404, 202}},      {21, 158.33f, {336.67f, 168.33f}},
        {25, 158.33f, {0, 84.17f}},
    };
    for (const auto& c : cases) {
        SceneObject& board = SceneObject::Create("Board");
        const Ref<FlexGridLayout> grid = board.Add<FlexGridLayout>();
        grid->spacing = {10, 10};
        grid->GetRect().SetSize({1000, 1000});
        for (int i = 0; i < c.children; ++i) ui::AddRect(board, "Tile");
        Step();

        const Rect last = board.Child(c.children - 1).Get<ui::RectTransform>()->WorldRect();
        const Vec2 corner = last.min - grid->GetRect().WorldRect().min;
        // Corner and side length travel in one Vec3, so a single tolerance of 0.1 covers all three
        // numbers.
        EXPECT_THAT(Vec3(corner, last.size.x), IsNear(Vec3(c.lastCorner, c.side), 0.1f)) << c.children;
    }
}

TEST_F(Components, TheSwitchSlidesAcrossAndBackEvenIfSetBeforeItIsCreated) {
    // Created inactive so that the handle, the colour and the switch state are set before the
    // component starts.
    SceneObject& root = SceneObject::CreateInactive("Switch");
    const Ref<ui::Image> background = root.Add<ui::Image>(nullptr, kBlack);
    const Ref<ui::Image> handle = ui::AddRect(root, "Handle", {.position = {-40, 0}}).Add<ui::Image>();
    const Ref<SwitchToggle> slider = root.Add<SwitchToggle>();
    slider->uiHandleRectTransform = handle->GetRect();
    slider->backgroundActiveColor = kWhite;

    slider->OnSwitch(true);
    Wait(0.7);
    root.SetActive(true);
    // The on position is the mirror image of the handle's starting place, and it has to be there
    // as soon as the root is shown, with no further wait.
    EXPECT_EQ(handle->GetRect().AnchoredPosition(), Vec2(40, 0));
    EXPECT_EQ(background->GetColor(), kWhite);

    slider->OnSwitch(false);
    Wait(0.7);
    EXPECT_EQ(handle->GetRect().AnchoredPosition(), Vec2(-40, 0));
    EXPECT_EQ(background->GetColor(), kBlack);
}

TEST_F(Components, ALabelCountsUpInEitherForm) {
    const Ref<ui::Label> plain = SceneObject::Create("Plain").Add<ui::Label>();
    const Ref<ui::Label> metric = SceneObject::Create("Metric").Add<ui::Label>();
    // The argument type picks the form: int counts in plain digits, std::int64_t ends in the
    // metric text.
    UIUtilities::ChangeNumber(plain, 0, 1500, 0.5f);
    UIUtilities::ChangeNumber(metric, std::int64_t{0}, std::int64_t{1500}, 0.5f);
    Wait(0.6);
    EXPECT_EQ(plain->Text(), "1500");
    EXPECT_EQ(metric->Text(), "1.50K");
}

TEST_F(Components, AMarkerFacesTheCameraUntilItsTimeIsUp) {
    // The marker stays at its default position, so a camera on the positive x axis makes kRight
    // the direction to face.
    SceneObject::Create("Camera").Add<Camera>()->Object().SetPosition({5, 0, 0});
    const Ref<SceneObject> marker = SceneObject::Create("Marker");
    marker->Add<LookAtCamera>();
    marker->Add<DestroySelf>();
    Wait(0.9);
    EXPECT_THAT(marker->Forward(), IsNear(kRight));
    Wait(0.2);
    // A Ref tests false once its object is destroyed, which here happens between 0.9 and 1.1
    // seconds.
    EXPECT_FALSE(marker);
}

}  // namespace
