/*
 * Renders small scenes offscreen and compares single pixels with the expected colours. Drawing
 * owns a display, a renderer and a camera that looks along +z; a test adds squares, changes a
 * setting and reads pixels through PixelAt or PixelOf. Each read draws a new frame, so changes
 * show without an engine step. Restart clears the scene but leaves the display and renderer alive,
 * since the fixture holds them.
 */
#include "engine/render/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sky.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Vec2 kMiddle{kScreenWidth / 2, kScreenHeight / 2};

/// Two units wide, and facing a camera that looks along +z.
const MeshPtr& Square() {
    // One mesh is shared by the squares, so its GPU copy counts once. The corners run clockwise as
    // seen from -z, which makes that side the front.
    static const MeshPtr square = std::make_shared<Mesh>(Mesh{{{{-1, -1, 0}, -kForward, {0, 0}},
                                                               {{-1, 1, 0}, -kForward, {0, 1}},
                                                               {{1, 1, 0}, -kForward, {1, 1}},
                                                               {{1, -1, 0}, -kForward, {1, 0}}},
                                                              {0, 1, 2, 0, 2, 3}});
    return square;
}

// With v = 1 at the top of the square, red is its upper half.
SpritePtr RedOverGreen() {
    return Sprite::FromSvg("red over green", [] {
        return R"(<svg width="32" height="32"><rect width="32" height="16" fill="#f00"/>
                  <rect y="16" width="32" height="16" fill="#0f0"/></svg>)";
    });
}

auto Shows(Color color) {
    return IsNear({color.r, color.g, color.b}, 0.03f);
}

class Drawing : public EngineTest {
protected:
    Drawing() { AddCamera(); }

    void AddCamera() {
        camera = SceneObject::Create("Camera").Add<Camera>();
        camera->backgroundColor = kBlack;
    }

    static Ref<MeshRenderer> AddSquare(Vec3 position, MaterialSettings look, Shading shading = Shading::Unlit) {
        look.shading = shading;
        return SceneObject::Create("Root")
            .AddChild("Square", position)
            .Add<MeshRenderer>(Square(), Material::Create(look));
    }

    // Screen points count up from the bottom and bitmap rows down from the top, so y is flipped.
    // On a screen 1080 wide, {540, 960} becomes pixel {135, 240}, row 480 - 1 - 240 = 239, and its
    // bytes start at (239 * 270 + 135) * 4 = 258660.
    Vec3 PixelAt(Vec2 screenPoint) {
        const Bitmap frame = renderer.Capture();
        const glm::ivec2 pixel = screenPoint * static_cast<float>(frame.width) / static_cast<float>(kScreenWidth);
        const int first = ((frame.height - 1 - pixel.y) * frame.width + pixel.x) * 4;
        return Vec3(At(frame.rgba, first), At(frame.rgba, first + 1), At(frame.rgba, first + 2)) / 255.0f;
    }

    Vec3 PixelOf(Vec3 world) { return PixelAt(camera->WorldToScreenPoint(world)); }

    // The renderer is built on the display, so the display has to be declared first; it is then
    // also destroyed after it.
    Display display{{.width = 270, .height = 480, .offscreen = true}};
    Renderer renderer{display};
    Ref<Camera> camera;
};

TEST_F(Drawing, SpaceIsLeftHandedAndOnlyFrontsShow) {
    AddSquare({2, 0, 10}, {.color = kRed});
    AddSquare({0, 3, 10}, {.color = kGreen})->Object().SetLocalScale({-1, 1, 1});
    AddSquare({0, -3, 10}, {.color = kBlue})->Object().Rotate({0, 180, 0});
    renderer.WarmUp();

    EXPECT_THAT(PixelAt(kMiddle + Vec2(330, 0)), Shows(kRed));
    EXPECT_THAT(PixelAt(kMiddle - Vec2(330, 0)), Shows(kBlack));
    EXPECT_THAT(PixelAt(kMiddle + Vec2(0, 500)), Shows(kGreen)) << "a mirrored mesh keeps its front";
    EXPECT_THAT(PixelAt(kMiddle - Vec2(0, 500)), Shows(kBlack));
}

TEST_F(Drawing, SunAndShadeTakeTheMaterialsTints) {
    const MaterialPtr material = AddSquare({0, 0, 10}, {}, Shading::Lit)->SharedMaterial();
    material->SetColor("_HColor", {1, 1, 0});
    material->SetColor("_SColor", {0, 1, 1});
    // The sunlit side shows sun times _HColor, {1, 0.5, 1} * {1, 1, 0}; the other side shows shade
    // times _SColor, {1, 0.25, 1} * {0, 1, 1}.
    RenderSettings::Current().lighting = {-kForward, {1, 0.5f, 1}, {1, 0.25f, 1}};
    EXPECT_THAT(PixelAt(kMiddle), Shows({1, 0.5f, 0}));
    RenderSettings::Current().lighting->towardsSun = kForward;
    EXPECT_THAT(PixelAt(kMiddle), Shows({0, 0.25f, 1}));
}

TEST_F(Drawing, FogIsLinearAndWhatItHidesIsNotDrawn) {
    RenderSettings::Current() = {.fog = true, .fogColor = kBlue, .fogStartDistance = 10, .fogEndDistance = 30};
    const Ref<MeshRenderer> square = AddSquare({}, {.color = kRed});
    // Fog runs from 10 to 30, so depth 20 mixes half and half. At 29.9 the square is almost pure
    // fog yet still drawn; at 31 it is skipped, and the black background shows instead of blue.
    const struct {
        float depth;
        Color color;
        int drawCalls;
    } cases[] = {{5, kRed, 1}, {20, {0.5f, 0, 0.5f}, 1}, {29.9f, kBlue, 1}, {31, kBlack, 0}, {-5, kBlack, 0}};
    for (const auto& c : cases) {
        square->Object().SetPosition({0, 0, c.depth});
        EXPECT_THAT(PixelAt(kMiddle), Shows(c.color)) << c.depth;
        EXPECT_EQ(renderer.Statistics().drawCalls, c.drawCalls) << c.depth;
        EXPECT_EQ(square->IsVisible(), c.drawCalls > 0) << c.depth;
    }
    AddSquare({0, 0, 50}, {.color = kGreen, .isFogged = false});
    EXPECT_THAT(PixelAt(kMiddle), Shows(kGreen));
}

TEST_F(Drawing, PropertiesChangeThePicture) {
    // Blue behind the tested square shows how it blends: _Alpha 0.5 gives half red and half blue,
    // while additive keeps the blue whole.
    AddSquare({0, 0, 11}, {.color = kBlue});
    const Ref<MeshRenderer> square = AddSquare({0, 0, 10}, {});
    const struct {
        MaterialSettings look;
        ShaderProperty property;
        Vec4 value;
        Color upperHalf;
    } cases[] = {
        {{}, "_BaseColor", {0, 1, 0, 1}, kGreen},
        {{.color = kRed}, "_Alpha", Vec4(0.5f), {0.5f, 0, 0.5f}},
        {{.color = kRed, .blend = BlendMode::Additive}, "_Alpha", Vec4(0.5f), {0.5f, 0, 1}},
        {{.color = kRed}, "_Shape2ColorWeight", Vec4(1), kWhite},
        {{.texture = RedOverGreen()}, "_Shape2ColorWeight", Vec4(0.5f), {1, 0.5f, 0.5f}},
        {{.texture = RedOverGreen()}, "_BaseMap_ST", {1, 1, 0, 0.5f}, kGreen},
        {{.emissionMap = RedOverGreen()}, "_EmissionMap_ST", {1, 1, 0, -1000}, kRed},
        {{.emissionMap = RedOverGreen()}, "_EmissionMap_ST", {1, 1, 0, -1000.5f}, kGreen},
    };
    // The sampled point has v = 0.75. An offset of 0.5 makes 1.25, which repeats as 0.25, the
    // green half; -1000 is a whole number of repeats and changes nothing. Each case is copied
    // because its shading is set here.
    for (auto c : cases) {
        c.look.shading = Shading::Unlit;
        square->SetSharedMaterial(Material::Create(c.look));
        square->SharedMaterial()->SetVector(c.property, c.value);
        EXPECT_THAT(PixelOf({0, 0.5f, 10}), Shows(c.upperHalf)) << ShaderProperty::kNames[c.property.Index()];
    }
    EXPECT_THROW(square->SharedMaterial()->SetFloat("_Misspelt", 1), Error);
}

TEST_F(Drawing, ABlurDoubleIsSmearedOneWayOrTheOther) {
    RenderSettings::Current().lighting = {-kForward, kWhite, kWhite};
    const MaterialPtr blur = AddSquare({0, 0, 10}, {.color = kRed}, Shading::Blur)->SharedMaterial();
    blur->SetFloat("_BlurIntensity", 0.5f);
    blur->SetFloat("_BlurSize", 2);
    blur->SetFloat("_DisplacementSize", 1);
    blur->SetVector("_DisplacementDirection", {0, 1, 0, 0});
    EXPECT_THAT(PixelOf({0, 2.5f, 10}), Shows({0.5f, 0, 0}));
    EXPECT_THAT(PixelOf({0, -2.5f, 10}), Shows(kBlack));
    blur->SetInt("_IsReversed", 1);
    EXPECT_THAT(PixelOf({0, -2.5f, 10}), Shows({0.5f, 0, 0}));
    // The square has two triangles, over a budget of one, so its blur is left out.
    RenderPipeline::Active()->blurTriangleBudget = 1;
    EXPECT_THAT(PixelOf({0, -2.5f, 10}), Shows(kBlack));
}

TEST_F(Drawing, DecalsCoverWhatTheyLieOnFarAwayAndAtAGlance) {
    const auto lay = [](float size, MaterialSettings look) {
        SceneObject& object = AddSquare({5000, 0, 5400}, look)->Object();
        // Both squares lie at height 0, but the size doubles as the yaw, so their triangles differ
        // and rounded depths could favour either one. The decal setting has to settle it for green
        // from 10 to 250 units away.
        object.SetRotation(Euler(90, size, 0));
        object.SetLocalScale(size);
    };
    lay(500, {.color = kGreen, .decal = 1});
    lay(900, {.color = kRed});
    camera->Object().SetPosition({5000, 3, 5000});
    for (const float ahead : {10, 30, 90, 250}) EXPECT_THAT(PixelOf({5000, 0, 5000 + ahead}), Shows(kGreen)) << ahead;
}

TEST_F(Drawing, EachSlotHasItsMaterialAndCopiesShareThem) {
    Mesh halves = *Square();
    // Indices from 3 on belong to the second slot: the upper left triangle takes the first
    // material, the lower right one the second.
    halves.slotStarts = {3};
    const Ref<MeshRenderer> original = AddSquare({0, 2, 10}, {.color = kRed});
    original->SetMesh(std::make_shared<Mesh>(halves));
    original->SetSharedMaterials(
        {original->SharedMaterial(), Material::Create({.color = kGreen, .shading = Shading::Unlit})});
    SceneObject& copy = original->Object().Copy();
    copy.SetPosition({0, -2, 10});
    // OwnMaterial detaches the first slot of the copy, so the original stays red; the second slot
    // is still green in the copy.
    copy.Get<MeshRenderer>()->OwnMaterial()->SetColor("_BaseColor", kBlue);

    EXPECT_THAT(PixelOf({-0.5f, 2.5f, 10}), Shows(kRed));
    EXPECT_THAT(PixelOf({-0.5f, -1.5f, 10}), Shows(kBlue));
    original->SetEnabled(false);
    EXPECT_THAT(PixelOf({-0.5f, 2.5f, 10}), Shows(kBlack));
    EXPECT_THAT(PixelOf({0.5f, -2.5f, 10}), Shows(kGreen));
}

TEST_F(Drawing, TheViewportAndLensShiftAgreeWithWorldToScreen) {
    camera->viewport = {{0, 960}, {1080, 960}};
    camera->lensShift = {0.1f, -0.25f};
    RenderSettings::Current().skybox = MakeSky();
    AddSquare({3, 4, 30}, {.color = kRed});

    // The viewport is the upper half, centred on {540, 1440}. The shift adds 0.1 * 1080 = 108 and
    // -0.25 * 960 = -240, giving {648, 1200}; z is the depth.
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 5}), IsNear({648, 1200, 5}));
    EXPECT_THAT(PixelOf({3, 4, 30}), Shows(kRed));
    EXPECT_THAT(PixelAt({540, 950}), Shows(kBlack));
}

TEST_F(Drawing, AnOverlayDrawsItsLayersOnTopWhileItIsStacked) {
    constexpr int kLayer = 5;
    AddSquare({0, 0, 5}, {.color = kRed});
    AddSquare({0, 0, 10}, {.color = kGreen})->Object().layer = kLayer;
    const Ref<Camera> overlay = SceneObject::Create("Overlay").Add<Camera>();
    overlay->isOverlay = true;
    overlay->cullingMask = 1 << kLayer;
    EXPECT_THAT(PixelAt(kMiddle), Shows(kRed));
    // The overlay's green lies deeper than the red, so it wins by being drawn later, not by depth.
    camera->stack.push_back(overlay);
    EXPECT_THAT(PixelAt(kMiddle), Shows(kGreen));
    // The stack still holds the destroyed overlay, and drawing must pass over it.
    overlay->Object().DestroyImmediately();
    EXPECT_THAT(PixelAt(kMiddle), Shows(kRed));
}

TEST_F(Drawing, TheSkyTurnsAndALoadResetsIt) {
    const MaterialPtr sky = MakeSky({.clouds = 0, .sunElevation = 20, .sunYaw = 0, .sunColor = kRed});
    RenderSettings::Current().skybox = sky;
    // The camera is at the origin, so a direction can serve as a point: 20 degrees up meets the
    // sun.
    EXPECT_THAT(PixelOf(Euler(-20, 0, 0) * kForward), Shows(kRed));
    sky->SetFloat("_Rotation", 12);
    EXPECT_THAT(PixelOf(Euler(-20, 12, 0) * kForward), Shows(kRed));

    Scenes::Define("Foggy", [] { RenderSettings::Current().fog = true; });
    Scenes::Load("Foggy");
    Step(2);
    // The settings are reset before the scene's function runs, so its fog stays while the sky is
    // gone.
    EXPECT_TRUE(RenderSettings::Current().fog);
    EXPECT_EQ(RenderSettings::Current().skybox, nullptr);
}

TEST_F(Drawing, ThePipelineGradesThePicture) {
    AddSquare({0, 0, 10}, {.color = kRed});
    RenderPipeline::SetActive(std::make_shared<RenderPipeline>(
        RenderPipeline{.postProcessing = std::make_shared<PostProcessing>(PostProcessing{.exposure = 0.5f})}));
    EXPECT_THAT(PixelAt(kMiddle), Shows({0.5f, 0, 0}));
    RenderPipeline::Active()->postProcessing = nullptr;
    EXPECT_THAT(PixelAt(kMiddle), Shows(kRed));
}

TEST_F(Drawing, ParticlesOnAScreenCanvasStayOutOfTheScene) {
    SceneObject& holder = SceneObject::Create("Holder");
    const Ref<ParticleSystem> particles = holder.AddChild("Sparks", {0, 0, 10}).Add<ParticleSystem>();
    particles->settings.color = kGreen;
    particles->Emit(1);
    EXPECT_THAT(PixelAt(kMiddle), Shows(kGreen));
    // A canvas on the parent is enough to take the particles out of the camera's picture.
    holder.Add<ui::Canvas>();
    EXPECT_THAT(PixelAt(kMiddle), Shows(kBlack));
}

TEST_F(Drawing, GpuCopiesDieWithTheirAssetsAndOthersOutliveTheEngine) {
    AddSquare({0, 0, 10}, {.color = kRed});
    AddSquare({0, 3, 10}, {.texture = RedOverGreen()})->SetMesh(std::make_shared<Mesh>(*Square()));
    renderer.Draw();
    EXPECT_EQ(renderer.Statistics().meshes, 2);
    EXPECT_EQ(renderer.Statistics().textures, 1);

    // The restart drops the mesh copy and the texture with their owners. The static square lives
    // on, so one mesh remains.
    Restart();
    AddCamera();
    AddSquare({0, 0, 10}, {.color = kGreen});
    EXPECT_THAT(PixelAt(kMiddle), Shows(kGreen));
    EXPECT_EQ(renderer.Statistics().meshes, 1);
    EXPECT_EQ(renderer.Statistics().textures, 0);
}

TEST_F(Drawing, APictureThatCannotBeSavedIsAnError) {
    EXPECT_THROW(SavePng(renderer.Capture(), "/no/such/folder/frame.png"), Error);
}

using Displays = EngineTest;

TEST_F(Displays, LetterboxTheScreenAndCanFollowEachOther) {
    SceneObject::Create("Camera").Add<Camera>()->backgroundColor = kBlack;
    SceneObject::Create("Root").AddChild("Square", {0, 0, 0.5f}).Add<MeshRenderer>(Square());
    for (const auto smoothing : {DisplayOptions::Smoothing::Never, DisplayOptions::Smoothing::Always}) {
        Display display({.width = 400, .height = 320, .offscreen = true, .smoothing = smoothing});
        Renderer renderer(display);
        // A height of 320 allows a width of 180, which leaves (400 - 180) / 2 = 110 on each side,
        // so window x runs from 110 to 290, and y runs downwards. Half a unit away, the square
        // fills the picture up to its first pixel.
        const Bitmap frame = renderer.Capture();
        display.Present();
        EXPECT_EQ(glm::ivec2(frame.width, frame.height), glm::ivec2(180, 320));
        EXPECT_GT(frame.rgba.front(), 128);
        EXPECT_EQ(display.WindowToScreen({110, 320}), Vec2(0, 0));
        EXPECT_EQ(display.WindowToScreen({290, 0}), Vec2(kScreenWidth, kScreenHeight));
    }
}

}  // namespace
}  // namespace engine
