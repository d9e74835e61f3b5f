/*
 * Adds the garage: its screen, a manager on the road's lane and the HUD button that enters it. The
 * workshop is a template, and each one built carries an Indoors component that switches lighting
 * and street as the camera passes through. AddGarageScene gives manager and button the same
 * references to the scene's pieces. Those are read once, so AddHud must have filled in the race
 * button, race ticks and city name first.
 */
#include "content/scenes/main/garage/GarageScene.h"

#include "content/models/workshop/Workshop.h"
#include "content/scenes/main/garage/GarageScreen.h"
#include "content/widgets/Widgets.h"
#include "engine/camera/Camera.h"
#include "engine/render/RenderSettings.h"
#include "merge/board/MergeGame.h"
#include "merge/garage/GarageButtonComponent.h"
#include "merge/garage/GarageManager.h"

namespace content {
namespace {

using namespace widgets;

// Both distances run along the lane's forward axis from the lane's own origin, where the workshop
// comes to stand: it starts 170 ahead and ends 25 behind.
constexpr float kComesFromZ = 170;
constexpr float kLeavesToZ = -25;

/// While the camera is between the workshop's doors, lights the scene as the workshop does, and for as long as the
/// visit lasts hides the street.
class Indoors final : public Component {
public:
    explicit Indoors(std::vector<Ref<SceneObject>> outdoors) : _outdoors(std::move(outdoors)) {}

private:
    void OnLateUpdate() override {
        // The camera's position is taken in the workshop's own space, so the test holds while the
        // workshop moves along the lane.
        const float z = Object().InverseTransformPoint(Camera::Main()->Object().Position()).z;
        const bool isInside = z > kWorkshopMin.z && z < kWorkshopMax.z;
        // The exchange stores the new state and returns the old one, so the lightings trade places
        // only in the frame when the camera crosses a door. Swapping on every frame would make
        // them alternate.
        if (isInside != std::exchange(_isInside, isInside))
            std::swap(RenderSettings::Current().lighting, _otherLighting);
        // Position alone decides the lighting, but the street is hidden only if the garage is
        // opened as well. This is worked out every frame, since `opened` can change while the
        // camera stays inside.
        const bool isVisiting = isInside && merge::GarageManager::Instance().opened;
        for (const Ref<SceneObject>& object : _outdoors) object->SetActive(!isVisiting);
    }

    std::vector<Ref<SceneObject>> _outdoors;
    // Holds whichever lighting is not in use. It has to agree with `_isInside`: outside it keeps
    // the workshop's, inside it keeps the street's.
    std::optional<Lighting> _otherLighting = kWorkshopLighting;
    bool _isInside = false;
};

Ref<merge::GarageManager> AddGarageManager(const RoadScene& road) {
    const auto manager = road.lane->Add<merge::GarageManager>();
    manager->garageTransform = road.lane->AddChild("GarageStart", kForward * kComesFromZ);
    manager->finalGarageTransform = road.lane->AddChild("GarageStand");
    manager->garageExitTransform = road.lane->AddChild("GarageEnd", kForward * kLeavesToZ);
    manager->windParicle = road.wind;
    // The list of street objects is copied into the lambda, so the template does not depend on
    // `road` after this function returns.
    manager->garageTemplate = {"Workshop", [outdoors = road.outdoors](SceneObject& root) {
                                   const Workshop workshop = BuildWorkshop(root);
                                   root.Add<Indoors>(outdoors);
                                   const auto garage = root.Add<merge::Garage>();
                                   garage->giriKapi = workshop.entryDoor;
                                   garage->cikisKapi = workshop.exitDoor;
                                   return garage;
                               }};
    return manager;
}

Ref<merge::GarageButtonComponent> AddGarageButton(SceneObject& hud) {
    const ButtonParts parts =
        Button(hud, "GarageButton", {.x = -142, .y = -300, .width = 236, .height = 116, .anchor = anchor::TopRight},
               {.text = "GARAGE", .color = palette::Blue, .textSize = 42});
    const auto component = parts.root.Add<merge::GarageButtonComponent>();
    component->_garageButton = parts.button;
    parts.button->onClick.Add(component, &merge::GarageButtonComponent::GarageEnter);

    const PillParts lock =
        Pill(parts.root, "GarageLock", {.x = -204, .y = 4, .width = 196, .height = 54}, {.icon = "icons/lock"});
    lock.root.SetActive(false);
    component->_garageInfoPopUp = lock.root;
    // Each change of the button's state refreshes the lock pill, which stays hidden until the
    // first one. The text is made afresh from the level: 1 gives "1 WIN" and 3 gives "3 WINS".
    parts.button->onStateChanged.Add(component, [component, label = lock.label](ui::Control::State) {
        component->_garageInfoPopUp->SetActive(!component->GetGarageOpened());
        label->SetText(
            fmt::format("{} {}", component->GARAGE_OPEN_LEVEL, component->GARAGE_OPEN_LEVEL == 1 ? "WIN" : "WINS"));
    });
    return component;
}

}  // namespace

void AddGarageScene(MainScene& scene, const RoadScene& road) {
    AddGarageScreen(scene);
    const auto manager = AddGarageManager(road);
    const auto button = AddGarageButton(*scene.hud);
    manager->_garageButtonComponent = button;
    manager->_mergeGame = button->_mergeGame = scene.mergeGame;
    manager->_bin = button->_bin = scene.bin;
    manager->_raceButtonComponent = button->_raceButtonComponent = scene.raceButton;
    manager->_levelCounterComponent = button->_levelCounterComponent = scene.raceTicks;
    manager->_countryNameComponent = button->_countryNameComponent = scene.cityName;
    // The panel is read from the game here, so it must be set by this time.
    button->_upgradePanel = scene.mergeGame->UpgradePanel;
}

}  // namespace content
