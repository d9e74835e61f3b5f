/*
 * Builds the templates of the widgets that go with a race car: place, profile, speedometer and
 * crown. `DefineCarWidgets` registers the builders by view type and name, and they run when a
 * template is used. A builder makes the visible parts below the root, then adds the view to the
 * root and hands it the parts and, for three of the four, a config. Movement of the root is thus
 * kept apart from scaling by `ShrinksNearCamera`, which sits on a child.
 */
#include "content/templates/race/CarWidgets.h"

#include "content/models/world/Furniture.h"
#include "content/widgets/Widgets.h"
#include "engine/camera/Camera.h"
#include "engine/config/Configs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "race/hud/RaceCrownView.h"
#include "race/hud/RacePositionWidgetView.h"
#include "race/hud/RaceProfileWidgetView.h"
#include "race/hud/RaceSpeedWidgetView.h"

namespace content {
namespace {

using namespace race;

/// About as on the screen, for the car that the camera follows.
constexpr float kPixelsPerUnit = 130;

// Above the road.
constexpr float kPositionHeight = 2.25f;
constexpr float kCrownHeight = 2.7f;
constexpr float kProfileHeight = 4.2f;

/// Shrinks its object away as the camera closes in, so that a car just behind the player's doesn't cover the road.
class ShrinksNearCamera final : public Component {
public:
    ShrinksNearCamera(float goneAt, float wholeAt) : _goneAt(goneAt), _wholeAt(wholeAt) {}

private:
    // The scale is read at the start, so what a builder sets beforehand counts as whole. Later
    // changes to this object's scale are overwritten in the next late update, so animate a parent
    // or a child instead.
    void OnStart() override { _wholeScale = Object().LocalScale(); }
    void OnLateUpdate() override {
        // Depth is measured along the camera's forward axis, not as plain distance, so a car off
        // to one side shrinks no differently. With limits of 5 and 14, a depth of 9.5 gives half
        // the scale. It needs a main camera.
        const float depth = Camera::Main()->Object().InverseTransformPoint(Object().Position()).z;
        Object().SetLocalScale(_wholeScale * InverseLerp(_goneAt, _wholeAt, depth));
    }

    float _goneAt;
    float _wholeAt;
    Vec3 _wholeScale;
};

SceneObject& AddCanvas(SceneObject& root, Vec2 pixels) {
    // The width in world units follows from the pixels: 300 becomes about 2.3 units and 620 about
    // 4.8. Text of the same pixel size therefore looks alike on canvases of different widths.
    return widgets::WorldCanvas(root, "Canvas", pixels, pixels.x / kPixelsPerUnit);
}

/// For a root whose forward points at the camera.
SceneObject& AddFacingCanvas(SceneObject& root, float height, Vec2 pixels) {
    root.SetLocalPosition(kUp * height);
    SceneObject& canvas = AddCanvas(root, pixels);
    // The root's forward points at the camera, so half a turn makes the canvas's forward point
    // away from it, the way a canvas is read. Without it the text would be seen from behind.
    canvas.Rotate({0, 180, 0});
    return canvas;
}

Ref<RacePositionWidgetView> BuildPositionWidget(SceneObject& root) {
    SceneObject& canvas = AddFacingCanvas(root, kPositionHeight, {300, 150});
    canvas.Add<ShrinksNearCamera>(5, 14);
    const auto view = root.Add<RacePositionWidgetView>();
    view->_config = Configs::Load<RacePositionWidgetConfig>("RacePositionWidgetConfig");
    view->_transformCached = root;
    view->_label = widgets::Label(canvas, "Position", {}, {.size = 124});
    return view;
}

Ref<RaceProfileWidgetView> BuildProfileWidget(SceneObject& root) {
    SceneObject& canvas = AddFacingCanvas(root, kProfileHeight, {620, 150});
    // The profile hangs higher and is wider than the place, and so begins to shrink from further
    // off: at a depth of 14 it is at half scale, while the place is still whole.
    canvas.Add<ShrinksNearCamera>(6, 22);
    const auto view = root.Add<RaceProfileWidgetView>();
    view->_transformCached = root;
    view->_flag = widgets::Picture(canvas, "Flag", {.x = -150, .width = 140, .height = 99}, "flags/flag_0");
    // The label's box starts at 125 - 190 = -65, and the flag ends at -80. Aligned left, a name of
    // any length begins 15 pixels from the flag.
    view->_nickname =
        widgets::Label(canvas, "Nickname", {.x = 125, .width = 380}, {.size = 104, .align = widgets::anchor::Left});
    return view;
}

SceneObject& AddSpeedTag(SceneObject& canvas, std::string name, std::string text, Color color) {
    const auto tag = widgets::Pill(canvas, std::move(name), {.y = 150, .width = 210, .height = 68},
                                   {.text = std::move(text), .color = color});
    // The tag stays active but has no size, so it shows once its scale is raised. The three tags
    // share one spot, with their lower edge at 150 - 34 = 116, just above the top of the dial at
    // 115.
    tag.root.SetLocalScale(0);
    return tag.root;
}

Ref<RaceSpeedWidgetView> BuildSpeedometer(SceneObject& root) {
    // The root stays on the car's axis, so that the dial keeps its place on the screen when the car drifts.
    SceneObject& canvas = AddCanvas(root, {240, 240});
    canvas.SetLocalPosition({2, 0.2f, -2.4f});
    // Multiplied and not set, because the canvas already has a scale that turns pixels into units.
    // Its 240 pixels come to about 1.85 units, and to 1.48 after this.
    canvas.SetLocalScale(canvas.LocalScale() * 0.8f);
    const auto gauge = widgets::Gauge(canvas, "Speedometer", {.size = 230});

    const auto view = root.Add<RaceSpeedWidgetView>();
    view->_config = Configs::Load<RaceSpeedometerConfig>("RaceSpeedometerConfig");
    view->_transformCached = root;
    view->_label = gauge.label;
    view->_backgroundImage = gauge.face;
    view->_fillImage = gauge.fill;
    view->_maxSpeedLabel = AddSpeedTag(canvas, "MaxSpeed", "MAX", palette::Orange);
    view->_turboLabel = AddSpeedTag(canvas, "Turbo", "TURBO!", palette::Blue);
    view->_slowedLabel = AddSpeedTag(canvas, "Slowed", "SLOW", palette::Red);
    return view;
}

// Particles live in local space and drift backwards at 6 units a second, so the tail looks the
// same at any speed of the car. At most 70 * 0.5 = 35 are alive at once, below the cap of 50.
ParticleSettings CrownTrail() {
    return {.sprite = Sprite::Load("particles/star"),
            .loop = true,
            .rate = 70,
            .maxParticles = 50,
            .shape = {EmitterShape::Sphere, 0.4f},
            .space = ParticleSpace::Local,
            .lifetime = {0.25f, 0.5f},
            .speed = {1, 3},
            .size = {0.35f, 0.6f},
            .spin = {-200, 200},
            .color = {palette::Gold, palette::Cream},
            .velocity = {0, 0, -6},
            .sizeOverLife = {{0, 1}, {1, 0}}};
}

Ref<RaceCrownView> BuildCrown(SceneObject& root) {
    // Three levels keep the movements apart: the root goes with the car, "View" is the view's to
    // move, and "Model" is scaled by the camera's distance. The trail hangs from the root, so it
    // neither shrinks nor follows "View".
    SceneObject& bobbing = root.AddChild("View");
    SceneObject& model = bobbing.AddChild("Model", kUp * kCrownHeight);
    model.SetLocalScale(0.85f);
    model.Add<ShrinksNearCamera>(4, 16);
    model.Add<MeshRenderer>(furniture::Crown());

    const auto view = root.Add<RaceCrownView>();
    view->_config = Configs::Load<RaceCrownConfig>("RaceCrownConfig");
    view->_transformCached = root;
    view->_viewTransform = bobbing;
    view->_trailParticles = root.AddChild("Trail", kUp * (kCrownHeight + 0.3f)).Add<ParticleSystem>(CrownTrail());
    return view;
}

}  // namespace

void DefineCarWidgets() {
    Resources<Template<RacePositionWidgetView>>::Define({"PositionWidget", BuildPositionWidget});
    Resources<Template<RaceProfileWidgetView>>::Define({"ProfileWidget", BuildProfileWidget});
    Resources<Template<RaceSpeedWidgetView>>::Define({"SpeedometerWidget", BuildSpeedometer});
    Resources<Template<RaceCrownView>>::Define({"Crown", BuildCrown});
}

}  // namespace content
