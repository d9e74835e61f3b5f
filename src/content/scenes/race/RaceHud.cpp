#include "content/scenes/race/RaceHud.h"

#include "content/scenes/race/Countdown.h"
#include "content/scenes/race/LineUpPanel.h"
#include "content/widgets/SkipIts.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/config/Configs.h"
#include "engine/tween/Ease.h"
#include "race/hud/CityInformPanel.h"
#include "race/hud/RaceCarRacePositionLabelWidget.h"
#include "race/hud/RaceCarRacePositionSliderWidget.h"
#include "race/hud/RaceUIView.h"
#include "race/hud/RaceWinCanvas.h"

namespace content {
namespace {

using namespace widgets;

constexpr int kSortOrder = 10;
constexpr int kPlayerId = 0;

/// A dot that moves along `bar` with one car.
Ref<ui::Slider> AddMarker(SceneObject& bar, int carId, float size, Color color) {
    SceneObject& lane = Group(bar, fmt::format("Car{}", carId), {.width = -40});
    const auto dot = Panel(lane, "Marker", {.size = size}, {.color = color, .radius = size, .catchesHits = false});
    const auto slider = lane.Add<ui::Slider>();
    slider->handle = dot->GetRect();
    slider->SetInteractable(false);
    lane.Add<race::RaceCarRacePositionSliderWidget>()->_carId = carId;
    return slider;
}

void AddProgressBar(SceneObject& standings) {
    race::RaceWinCanvas::OnFinishPanelOpen.Add(standings,
                                               [&standings](bool /*hasWon*/) { standings.SetActive(false); });

    const BarParts bar =
        Bar(standings, "RaceProgress", {.x = 40, .y = -90, .width = 720, .height = 40, .anchor = anchor::Top});
    Picture(bar.root, "FinishFlag", {.x = 40, .y = 14, .size = 96, .anchor = anchor::Right}, "icons/race_flag");

    const Color rivalColors[] = {palette::Blue, palette::Green, palette::Violet, palette::Pink, palette::Orange};
    for (int i = 0; i < Count(rivalColors); ++i) AddMarker(bar.root, i + 1, 42, At(rivalColors, i));
    const auto player = AddMarker(bar.root, kPlayerId, 76, palette::Gold);
    Picture(player->handle->Object(), "Avatar", {.size = -8}, "avatars/player");
    player->fill = bar.fill;

    const PillParts position =
        Pill(standings, "RacePosition", {.x = 110, .y = -90, .width = 170, .height = 96, .anchor = anchor::TopLeft});
    position.label->Object().Add<race::RaceCarRacePositionLabelWidget>()->_carId = kPlayerId;
}

/// A finger that presses and slides from side to side.
Ref<Animator> AddDrivingHint(SceneObject& screen) {
    SceneObject& hint = Group(screen, "DrivingHint", {.y = 250, .width = 900, .height = 400, .anchor = anchor::Bottom});
    hint.SetActive(false);
    Label(hint, "Hold", {.y = 110, .height = 100}, {.text = "HOLD TO RACE", .size = font::Title});
    Label(hint, "Slide", {.y = 35, .height = 60}, {.text = "Slide to steer", .color = palette::Gold});
    Panel(hint, "Lane", {.y = -50, .width = 440, .height = 30},
          {.color = kWhite.WithAlpha(0.55f), .edge = Edge::None, .catchesHits = false});
    Picture(hint, "Left", {.x = -270, .y = -50, .size = 84}, "icons/arrow_left");
    Picture(hint, "Right", {.x = 270, .y = -50, .size = 84}, "icons/arrow_right");
    SceneObject& hand = Hand(hint, "Hand", {.y = -50}, {.taps = false});

    const auto pose = [hint = Ref(&hint), hand = Ref(&hand)](float progress) {
        hint->SetLocalScale(Eased(Ease::OutBack, progress * 8) * Clamp01((1 - progress) * 12));
        hand->SetLocalPosition({180 * std::sin(3 * kPi * progress), hand->LocalPosition().y, 0});
    };
    const auto animator = hint.Add<Animator>();
    animator->AddState({.name = "Idle"});
    animator->AddState({.name = "Slide", .duration = 2, .pose = pose, .trigger = "Start"});
    return animator;
}

SceneObject& AddBoostOffer(SceneObject& screen, Ref<race::RaceUIView> hud) {
    constexpr const char* kLocation = race::RaceUIView::kOfferLocation;
    const PopUpParts offer =
        PopUp(screen, "NosPanel", {.title = "NITRO START", .height = 1080, .footerHeight = 330, .closable = false});
    offer.dim->SetAlpha(0.5f);
    SunRays(offer.body, "Rays", {.y = 70, .size = 560});
    Picture(offer.body, "Nitro", {.y = 70, .size = 380}, "icons/nitro");
    Label(offer.body, "Text", {.y = -250, .height = 130},
          {.text = "Blast off the line and leave your rivals behind!", .size = 46, .wrap = true});

    const Box accept{.y = 62, .width = 560, .height = 150};
    const ButtonParts advert = AdvertButton(offer.footer, "Advert", accept, {.text = "FREE NITRO"});
    advert.button->onClick.Add(hud, &race::RaceUIView::NOS_RV_BTN);
    SkipItOffer(offer.footer, accept, kLocation, advert.root, {.text = "GET NITRO"});
    TextButton(offer.footer, "NoThanks", {.y = -84, .width = 440, .height = 100}, "No thanks")
        .button->onClick.Add(hud, &race::RaceUIView::NoThanks_BTN);
    // Outside the panel, which is gone by the time that the ticket flies.
    SkipItSpent(screen, {.y = -300}, kLocation);
    return offer.root;
}

/// Stays hidden until something calls its `Init`.
void AddCityPanel(SceneObject& screen) {
    SceneObject& card =
        Panel(screen, "CityPanel", {.y = -260, .width = 700, .height = 170, .anchor = anchor::Top})->Object();
    card.SetActive(false);
    const auto panel = card.Add<race::CityInformPanel>();
    panel->city_IMG =
        Picture(card, "Flag", {.x = 110, .width = 144, .height = 102, .anchor = anchor::Left}, "flags/city_0");
    panel->city_STR = Label(card, "City", {.x = 85, .width = 470}, {.size = font::Title});
    panel->citySprite_SO = Configs::Load<core::SpriteListSO>("CityFlags");
    panel->cityString_SO = Configs::Load<core::StringListSO>("CityNames");
    panel->leagueColor_SO = Configs::Load<core::ColorListSO>("LeagueColors");
}

}  // namespace

Ref<race::RaceUIView> AddRaceHud() {
    SceneObject& screen = Screen("RaceHud", kSortOrder);
    const auto hud = screen.Add<race::RaceUIView>();
    AddProgressBar(Group(screen, "Standings"));
    AddCountdown(screen);
    AddCityPanel(screen);
    hud->tutorial = AddDrivingHint(screen);
    hud->playersHolder = AddLineUpPanel(screen);
    hud->nosPanel = AddBoostOffer(screen, hud);
    return hud;
}

}  // namespace content
