/*
 * Builds the HUD's pieces along the top of the screen and just over the deck. Each function makes
 * the widgets, adds the component that drives them and stores references to the parts that change.
 * AddHud keeps the city name, race ticks and race button in the scene, where the garage picks them
 * up later. It uses the scene's box spawner, coin target and better-car pop-up, so those must
 * exist first.
 */
#include "content/scenes/main/hud/HudPieces.h"

#include "content/scenes/main/MainLayout.h"
#include "content/scenes/main/hud/Hint.h"
#include "content/scenes/main/hud/RaceButton.h"
#include "content/widgets/SkipIts.h"
#include "content/widgets/Widgets.h"
#include "engine/config/Configs.h"
#include "merge/board/CreateBoxFillComponent.h"
#include "merge/garage/GarageManager.h"
#include "merge/hud/CountryNameComponent.h"
#include "merge/hud/LevelCounterComponent.h"
#include "merge/hud/MoneyComponent.h"
#include "merge/hud/SettingPanelComponent.h"
#include "merge/hud/SpeedoMeterComponent.h"
#include "services/skipits/SkipItsController.h"

namespace content {
namespace {

using namespace widgets;
namespace layout = main_layout;

/// The middles of the two rows along the top, from the top.
constexpr float kFirstRowY = -84;
constexpr float kSecondRowY = -192;
/// The middle of the gauge and the race button, which stand just over the deck.
constexpr float kDashboardY = layout::kDeckTop + 104;

// Boxes are placed by their middle, so half the width is added to bring the left edge to the
// margin: a width of 110 gives an x of the margin plus 55. The corner decides whether `y` counts
// from the top or from the bottom.
Box AtLeft(float y, float width, float height, Vec2 corner = anchor::TopLeft) {
    return {.x = layout::kMargin + width / 2, .y = y, .width = width, .height = height, .anchor = corner};
}

// Mirrors AtLeft. On this side x is negative, as it runs inward from the right edge.
Box AtRight(float y, float width, float height, Vec2 corner = anchor::TopRight) {
    return {.x = -layout::kMargin - width / 2, .y = y, .width = width, .height = height, .anchor = corner};
}

void AddCoinCounter(MainScene& scene) {
    const PillParts pill = Pill(*scene.hud, "Coins", AtRight(kFirstRowY, 310, 84), {.icon = "icons/coin"});
    const auto counter = pill.root.Add<merge::MoneyComponent>();
    counter->_moneyTXT = pill.label;
    counter->_moneyIMG = pill.icon;
    // The position is taken once, so the pill has to be in place already, and the target does not
    // follow if the icon moves afterwards.
    scene.coinTarget->SetPosition(pill.icon->Object().Position());
}

void AddSettingsButton(SceneObject& hud) {
    const ButtonParts key = IconButton(hud, "SettingsOpenButton", AtLeft(kFirstRowY, 110, 110), {.icon = "icons/gear"});
    key.button->onClick.Add(key.root.Add<merge::SettingPanelComponent>(),
                            &merge::SettingPanelComponent::OpenSettingsPanel);
}

/// Only a player who has some sees it.
void AddSkipItCounter(SceneObject& hud) {
    SceneObject& counter = SkipItCounter(hud, AtLeft(kSecondRowY - 12, 190, 96));
    const auto show = [&counter](int amount) { counter.SetActive(amount > 0); };
    services::SkipItsController::OnAmountChanged.Add(counter, show);
    // The event reports later changes only, so the present amount is applied by hand. With 0 the
    // counter starts hidden, with 1 it starts visible.
    show(services::SkipItsController::Amount);
}

Ref<merge::CountryNameComponent> AddCityName(SceneObject& hud) {
    // It lies 98 left of the middle, between the settings key, 110 wide, and the much wider coin
    // pill, 310.
    const Box box{.x = -98, .y = kFirstRowY, .width = 470, .height = 84, .anchor = anchor::Top};
    const PanelOptions glass{
        .color = palette::Ink.WithAlpha(0.5f), .radius = 42, .edge = Edge::None, .catchesHits = false};
    SceneObject& root = Panel(hud, "City", box, glass)->Object();
    const auto city = root.Add<merge::CountryNameComponent>();
    city->_countryName_IMG = Picture(root, "Flag", {.x = 72, .width = 80, .height = 57, .anchor = anchor::Left}, "");
    city->_countryName_TXT = Label(root, "Name", {.x = 46, .width = 320}, {.size = 46});
    city->_countryNames_SO = Configs::Load<core::StringListSO>("CityNames");
    city->_countryFlags_SO = Configs::Load<core::SpriteListSO>("CityFlags");
    return city;
}

Ref<merge::LevelCounterComponent> AddRaceTicks(SceneObject& hud) {
    constexpr int kRaces = merge::LevelCounterComponent::kRacesPerCity;
    constexpr float kPitch = 57;
    const PanelOptions capsule{.color = palette::Navy, .radius = 36, .catchesHits = false};
    SceneObject& root = Panel(hud, "RaceTicks", AtRight(kSecondRowY, 256, 72), capsule)->Object();
    const auto counter = root.Add<merge::LevelCounterComponent>();
    for (int race = 0; race < kRaces; ++race) {
        // Spreads the slots evenly about the middle. With four races, for example, they would lie
        // at -85.5, -28.5, 28.5 and 85.5. Dividing by 2.f keeps the half that whole numbers would
        // lose.
        const Box place{.x = (static_cast<float>(race) - (kRaces - 1) / 2.f) * kPitch, .size = 46};
        SceneObject& slot = Panel(root, "Slot", place, {.edge = Edge::None, .catchesHits = false})->Object();
        // Winning a city's last race moves on to the next city, so that one is never ticked.
        if (race == kRaces - 1) {
            Picture(slot, "Cup", {.size = 50}, "cups/gold");
        } else {
            // The list is one shorter than the number of races, and a tick's index is the index of
            // its race.
            counter->_raceDoneTicks.emplace_back(Picture(slot, "Tick", {.size = 48}, "icons/tick")->Object());
        }
    }
    return counter;
}

void AddSpeedometer(SceneObject& hud) {
    const GaugeParts gauge = Gauge(hud, "Speedometer", AtLeft(kDashboardY + 12, 200, 200, anchor::BottomLeft));
    const auto meter = gauge.root.Add<merge::SpeedoMeterComponent>();
    meter->_speedoMeterIMG = gauge.fill;
    meter->_speedoMeterTXT = gauge.label;

    // It would cover the car in the garage.
    merge::GarageManager::OnGarageEnter.Add(meter, [meter] { meter->Object().SetActive(false); });
    // Undoes the handler above, so the gauge returns when the garage reports that the exit is
    // done.
    merge::GarageManager::OnGarageExitDone.Add(meter, [meter] { meter->Object().SetActive(true); });
}

Ref<merge::NewRaceButtonComponent> AddMainRaceButton(MainScene& scene) {
    const Box place = AtRight(kDashboardY, kRaceButtonSize.x, kRaceButtonSize.y, anchor::BottomRight);
    const auto button = AddRaceButton(*scene.hud, "MainRaceButton", place);
    // The reference is copied, so a pop-up created after this would not reach the button.
    button->discountPanel = scene.betterCarPopUp;

    // The hint is a child of the button, so it moves and hides with it.
    button->raceTuttorial = AddHint(button->Object(), "RaceHint", {.x = -130, .y = 20}, 235);
    return button;
}

}  // namespace

void AddHud(MainScene& scene) {
    SceneObject& hud = *scene.hud;
    AddCoinCounter(scene);
    AddSettingsButton(hud);
    AddSkipItCounter(hud);
    AddSpeedometer(hud);
    scene.cityName = AddCityName(hud);
    scene.raceTicks = AddRaceTicks(hud);
    scene.raceButton = AddMainRaceButton(scene);
    // The spawner and the race button share one hint object. This has to follow the line that sets
    // `raceButton`, and needs the spawner made by AddMergeBoard.
    scene.boxSpawner->_raceTutorial = scene.raceButton->raceTuttorial;
}

}  // namespace content
