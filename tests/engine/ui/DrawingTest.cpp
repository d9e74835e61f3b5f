/*
 * Renders canvases offscreen and compares single pixels with expected colours. A test builds its
 * scene under the screen canvas or in the world, then ExpectFrame captures a fresh frame and
 * samples it through ColorAt. Sample points are in canvas units with y upwards, the same units in
 * which the boxes are placed. The frame stays in the fixture, so a later ColorAt reads the last
 * capture made by ExpectFrame.
 */
#include "UiTest.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Queries.h"

namespace engine::ui {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Used as a mask's content, it is drawn where the mask's shape is not.
class InvertedImage final : public Image {
    bool InvertsMask() const override { return true; }
};

SpritePtr Disc(std::optional<Borders> borders = {}) {
    const auto svg = [] { return R"(<svg width="80" height="80"><circle cx="40" cy="40" r="40" fill="#fff"/></svg>)"; };
    return Sprite::FromSvg("disc", svg, borders);
}

class CanvasDrawing : public UiTest {
protected:
    struct Sample {
        Vec2 point;
        Color color;
    };

    Color ColorAt(Vec2 point) const {
        // Canvas units become pixels through the width ratio. The bitmap's rows run from the top
        // down, hence the flip of y in the next line. The point must lie inside the frame.
        const glm::ivec2 pixel = point * (static_cast<float>(frame.width) / kScreenWidth);
        const std::uint8_t* rgba = &frame.rgba[4 * ((frame.height - 1 - pixel.y) * frame.width + pixel.x)];
        return Color::Hex(rgba[0] << 16 | rgba[1] << 8 | rgba[2]);
    }

    void ExpectFrame(std::initializer_list<Sample> samples) {
        frame = renderer.Capture();
        for (const auto& [point, color] : samples) {
            const Color found = ColorAt(point);
            EXPECT_THAT(Vec3(found.r, found.g, found.b), IsNear({color.r, color.g, color.b}, 0.02f))
                << "at " << point.x << ", " << point.y;
        }
    }

    // The renderer is built from the display, so the display has to be declared first.
    Display display{{.offscreen = true}};
    Renderer renderer{display};
    Bitmap frame;
};

TEST_F(CanvasDrawing, ImagesAreOrderedFadedSlicedAndFilled) {
    SceneObject& below = AddBox(screen, "Below", {200, 200}, {200, 200}, kRed);
    AddBox(screen, "Above", {300, 200}, {200, 200}, kBlue).Add<CanvasGroup>()->SetAlpha(0.5f);
    // It is a child of the lowest box, yet its own canvas with order 1 lifts it above the half
    // transparent blue one.
    AddBox(below, "Raised", {150, 150}, {50, 50}, kGreen).Add<Canvas>(1);

    Image& bar = *AddBox(screen, "Bar", {500, 600}, {800, 80}).Get<Image>();
    bar.SetSprite(Disc(Borders::All(40)));
    bar.fill = Fill::FromLeft;
    // The bar spans 100 to 900, and half of it ends at 500. Filling narrows the sliced shape
    // instead of cutting it, so the round end survives: 495, 635 lies about 49 from the cap's
    // centre at 460, 600, outside its radius of 40.
    bar.SetFillAmount(0.5f);

    Image& dial = *AddBox(screen, "Dial", {500, 1000}).Get<Image>();
    dial.fill = Fill::Radial;
    // A quarter of the dial is its top right part, so the samples at the bottom right and top left
    // stay black.
    dial.SetFillAmount(0.25f);

    ExpectFrame({{{150, 200}, kRed}, {{250, 200}, {0.5f, 0, 0.5f}}, {{250, 250}, kGreen}});
    ExpectFrame({{{150, 635}, kWhite}, {{104, 635}, kBlack}, {{490, 600}, kWhite}, {{495, 635}, kBlack}});
    ExpectFrame({{{595, 1095}, kWhite}, {{550, 950}, kBlack}, {{450, 1050}, kBlack}});
}

TEST_F(CanvasDrawing, MasksCutInsideOrOutsideTheirShape) {
    const auto addMask = [this](Vec2 center, Mask::Shape shape) -> SceneObject& {
        SceneObject& mask = AddBox(screen, "Mask", center);
        mask.Get<Image>()->SetSprite(Disc());
        // The disc is not drawn itself, so white in the samples comes from the content.
        mask.Add<Mask>(shape)->showGraphic = false;
        return AddRect(mask, "Content", {.size = {400, 400}});
    };
    addMask({300, 300}, Mask::Shape::Rectangle).Add<Image>();
    addMask({300, 900}, Mask::Shape::Graphic).Add<Image>();
    SceneObject& inverted = addMask({300, 1500}, Mask::Shape::Graphic);
    inverted.Add<InvertedImage>();

    // A rectangle mask ignores the disc: the box's corner at 390, 390 shows. With the graphic, the
    // same corner is about 127 from the centre, beyond the radius of 100, and is cut.
    ExpectFrame({{{390, 390}, kWhite}, {{410, 300}, kBlack}});
    ExpectFrame({{{300, 900}, kWhite}, {{390, 990}, kBlack}});
    ExpectFrame({{{300, 1500}, kBlack}, {{390, 1590}, kWhite}, {{450, 1500}, kWhite}});
    // Touches follow the inverted mask too: this point is outside the mask's box but on its
    // content.
    EXPECT_EQ(HitTest({450, 1500}), Ref(&inverted));
}

TEST_F(CanvasDrawing, SoftEdgesHaveNoDarkFringe) {
    AddRect(screen, "Paper").Add<Image>();
    SceneObject& disc = AddBox(screen, "Disc", {500, 500});
    disc.Get<Image>()->SetSprite(Disc());
    // The odd scale makes the disc's edge fall between pixels, so that it has to be blended. White
    // on white must then leave no byte of the frame below 253.
    disc.SetLocalScale(1.13f);
    AddRect(screen, "Text").Add<Label>("White");
    EXPECT_GE(std::ranges::min(renderer.Capture().rgba), 253);
}

TEST_F(CanvasDrawing, TextIsCentredColouredAndOutlined) {
    const TextStyle style{.size = 400, .outline = 30, .outlineColor = kBlue};
    AddRect(screen, "Letter").Add<Label>("<color=red>I", style);
    ExpectFrame({{{540, 960}, kRed}, {{486, 960}, kBlue}, {{592, 960}, kBlue}, {{640, 960}, kBlack}});
}

TEST_F(CanvasDrawing, ParticlesTakeTheirTurnInTheHierarchy) {
    AddBox(screen, "Below", {500, 500}, {400, 400}, kRed);
    SceneObject& emitter = AddRect(screen, "Emitter", Placement::At(anchor::BottomLeft, {500, 500}, {}));
    emitter.Add<ParticleSystem>(ParticleSettings{.size = 200})->Emit(1);
    AddBox(screen, "Above", {500, 500}, {50, 50}, kBlue);
    // The emitted particle needs a frame before it can be captured.
    Step();
    ExpectFrame({{{500, 500}, kBlue}, {{580, 500}, kWhite}, {{650, 500}, kRed}});
}

TEST_F(CanvasDrawing, AWorldCanvasIsHiddenByWhatStandsBeforeIt) {
    SceneObject::Create("Camera").Add<Camera>()->backgroundColor = kBlack;
    SceneObject& sign = SceneObject::Create("Sign");
    sign.Add<Canvas>(Canvas::Space::World);
    sign.SetPosition({0, 0, 10});
    sign.SetLocalScale(0.02f);
    AddBox(sign, "Right", {100, 50}, {100, 200}, kGreen);
    ExpectFrame({{{600, 1000}, kGreen}, {{600, 900}, kGreen}, {{480, 1000}, kBlack}});

    // The wall is nearer than the sign, at 5 against 10, and begins at height 0, the middle of the
    // screen at 960. It hides the sign's sample at 1000 and leaves the one at 900.
    const Mesh wall{{{.position = {-9, 0, 5}}, {.position = {0, 9, 5}}, {.position = {9, 0, 5}}}, {0, 1, 2}};
    SceneObject::Create("Wall").Add<MeshRenderer>(std::make_shared<const Mesh>(wall));
    ExpectFrame({{{600, 900}, kGreen}});
    EXPECT_NE(ColorAt({600, 1000}), kGreen);
}

}  // namespace
}  // namespace engine::ui
