/*
 * Builds the older race's HUD and result screen, and connects them to the manager and the player's
 * car. Widgets are made here and their references stored in the fields that the race code uses.
 * Two routines watch the manager's flags to decide when the standings and the dashboard can be
 * seen. The list of cars must be complete beforehand, since the standings give every car a marker.
 */
#include "content/scenes/legacy/race/OlderScreens.h"

#include "content/models/kit/WhenShown.h"
#include "content/models/world/Furniture.h"
#include "content/scenes/legacy/race/Course.h"
#include "content/scenes/race/LineUpPanel.h"
#include "content/scenes/race/RaceWidgets.h"
#include "content/scenes/race/ResultScreen.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "legacy/race/cars/PlayerCarVantor.h"
#include "legacy/race/flow/NOSPanel.h"
#include "legacy/race/flow/NewRacePowerUps.h"
#include "legacy/race/flow/RaceManagerVantor.h"
#include "race/hud/PlayerHolder.h"
#include "race/hud/RaceWinCanvas.h"

namespace content {
namespace {

using namespace widgets;
using legacy::PlayerCarVantor;
using legacy::RaceManagerVantor;

constexpr int kSortOrder = 10;

Ref<ui::FloatingJoystick> AddJoystick(SceneObject& screen) {
    // Fully transparent but still catches touches, so the stick can be used where nothing is
    // drawn.
    SceneObject& area =
        Picture(screen, "Joystick", {}, "", {.color = kWhite.WithAlpha(0), .catchesHits = true})->Object();
    const auto base = Picture(area, "Base", {.size = 320}, "joystick/base");
    const auto joystick = area.Add<ui::FloatingJoystick>();
    joystick->background = base->GetRect();
    // A child of the base, so it moves along wherever the base goes.
    joystick->handle = Picture(base->Object(), "Handle", {.size = 150}, "joystick/handle")->GetRect();
    return joystick;
}

/// The line-up takes the same part of the screen until then.
Routine ShowFromTheStart(RaceManagerVantor& manager, Ref<SceneObject> object) {
    object->SetActive(false);
    co_await Until([&manager] { return manager.raceStarted; });
    object->SetActive(true);
}

// Marker 0 is the player's wherever that car is in the list, and rivals take 1, 2 and so on in
// list order. There must be at least as many markers as cars.
void WireStandings(const Standings& standings, RaceManagerVantor& manager, PlayerCarVantor& player) {
    ShowFromTheStart(manager, standings.root);
    int nextRival = 1;
    for (const auto& car : manager.allCars)
        car->canvasRaceSlider = At(standings.markers, car->isPlayer ? 0 : nextRival++);
    player.canvasPlacementTXT = standings.place;
}

// Covers a single race: once hidden again, the object is not shown a second time. Both routines
// outlive the call that starts them, so they hold the object by value and need the manager to live
// on.
Routine ShowWhileRacing(RaceManagerVantor& manager, Ref<SceneObject> object) {
    const auto isRacing = [&manager] { return manager.placementUpdate; };
    object->SetActive(false);
    co_await Until(isRacing);
    object->SetActive(true);
    co_await Until(std::not_fn(isRacing));
    object->SetActive(false);
}

void AddDashboard(SceneObject& screen, RaceManagerVantor& manager, PlayerCarVantor& player) {
    SceneObject& dashboard = Group(screen, "Dashboard");
    ShowWhileRacing(manager, dashboard);

    const GaugeParts gauge =
        Gauge(dashboard, "Speedometer", {.x = -160, .y = 240, .size = 240, .anchor = anchor::BottomRight});
    player.mphFillImage = gauge.fill;
    player.mphTXT = gauge.label;

    const auto powerUps = dashboard.Add<legacy::NewRacePowerUps>();
    powerUps->raceManagerVantor = manager;
    powerUps->nosButton =
        Button(dashboard, "NosButton", {.x = 150, .y = 240, .size = 200, .anchor = anchor::BottomLeft},
               {.text = "NOS", .icon = "icons/nitro", .color = palette::Navy, .stacked = true})
            .button;
    // Left until the dashboard is shown, when the race is under way, and not done while the map is
    // still being built.
    dashboard.Add<WhenShown>([powerUps] { powerUps->GetPlayerCar(); });
}

/// Three numbers, each with its lights on the gantry. The green ones stay lit.
Ref<Animator> AddCountdown(SceneObject& screen, SceneObject& map) {
    using furniture::StartLight;
    struct Beat {
        const char* number;
        Color color;
        StartLight light;
    };
    // Static, because the animator keeps the pose below long after this function has returned.
    static constexpr Beat kBeats[] = {{"3", palette::Red, StartLight::Red},
                                      {"2", palette::Gold, StartLight::Yellow},
                                      {"1", palette::Green, StartLight::Green}};

    // Has no mesh until the first pose sets one, so the lights are dark before the countdown.
    const auto lights = course::Place(map, "StartLights", course::kStartLine).Add<MeshRenderer>();
    // Below the gantry, from any slot of the grid.
    const auto number = Label(screen, "Countdown", {.y = 220, .size = 360}, {.size = 280});
    const auto pose = [lights, number](float progress) {
        // Each number gets a third of the time. At progress 0.5 this is 1.5, which is the second
        // beat: "2", gold, with the yellow light.
        const float beats = progress * Count(kBeats);
        // At progress 1 the index is 3, one past the end, and the nearest beat is the last one.
        // That keeps the green light on.
        const Beat& beat = AtOrNearest(kBeats, FloorToInt(beats));
        number->SetText(beat.number);
        number->SetColor(beat.color);
        // The number reaches full size a third of the way into its beat. At the very end Repeat
        // gives 0, so the number shrinks to nothing while the lights stay.
        number->Object().SetLocalScale(Eased(Ease::OutBack, 3 * Repeat(beats, 1)));
        lights->SetMesh(furniture::StartLights(beat.light));
    };
    const auto animator = number->Object().Add<Animator>();
    // Has no pose, so nothing changes until "Start" is triggered.
    animator->AddState({.name = "Idle"});
    animator->AddState(
        {.name = "Count", .duration = RaceManagerVantor::kCountdownSeconds, .pose = pose, .trigger = "Start"});
    return animator;
}

Ref<legacy::NOSPanel> AddOffer(SceneObject& screen) {
    const BoostOfferCard card = AddBoostOfferCard(screen);
    // Made invisible before the card is activated below, so the panel is live without being seen.
    card.root.Add<ui::CanvasGroup>()->SetAlpha(0);
    const auto offer = card.root.Add<legacy::NOSPanel>();
    card.advert->onClick.Add(offer, &legacy::NOSPanel::NOS_RV_BTN);
    card.noThanks->onClick.Add(offer, &legacy::NOSPanel::NoThanks_BTN);
    card.root.SetActive(true);
    return offer;
}

}  // namespace

void AddOlderScreens(RaceManagerVantor& manager, PlayerCarVantor& player) {
    SceneObject& map = manager.Object();
    // Screens lie at the world's origin, wherever the map is put.
    SceneObject& screens = map.AddChild("Screens");
    // The map stands far from the origin and the screens are its children, so their world position
    // is reset once they are shown.
    screens.Add<WhenShown>([&screens] { screens.SetPosition({}); });

    SceneObject& screen = Screen(screens, "OlderRaceHud", kSortOrder);
    player.hitCanvas =
        Picture(screen, "HitFlash", {}, "effects/vignette", {.color = palette::Red, .stretch = true})->Object();
    // Starts hidden, ready for the player's car to show it.
    player.hitCanvas->SetActive(false);
    player.floationgJoystick = AddJoystick(screen);
    // Reads manager.allCars, which BuildOlderMap has filled by now.
    WireStandings(AddStandings(screen), manager, player);
    AddDashboard(screen, manager, player);

    manager.startAnim = AddCountdown(screen, map);
    manager.holdToRaceAnim = AddDrivingHint(screen);
    manager.nosPanel = AddOffer(screen);
    // It opens by growing.
    manager.playerHolder = AddLineUpPanel(screen);
    // Active but of no size, so the panel cannot be seen until it is scaled up.
    manager.playerHolder->Object().SetLocalScale(0);
    manager.playerHolder->Object().SetActive(true);

    // Hangs beside the HUD and not inside it. OlderRace.cpp attaches its way back to the board to
    // this canvas.
    manager._raceWinCanvas = AddResultScreen(screens);
    // This race gives no board tile.
    manager._raceWinCanvas->_newTileObject->SetActive(false);
}

}  // namespace content
