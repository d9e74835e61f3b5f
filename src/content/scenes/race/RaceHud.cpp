/*
 * Puts the race's interface on one screen and connects it to `RaceUIView`. That view is added
 * first, because the progress bar listens to its event, the buttons of the boost offer call its
 * methods, and its fields take the hint, the line-up and the offer. The countdown, the city panel
 * and the stall reminder are given only the screen.
 */
#include "content/scenes/race/RaceHud.h"

#include "content/scenes/race/Countdown.h"
#include "content/scenes/race/LineUpPanel.h"
#include "content/scenes/race/RaceWidgets.h"
#include "content/scenes/race/StallReminder.h"
#include "content/widgets/SkipIts.h"
#include "content/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/config/Configs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "race/hud/CityInformPanel.h"
#include "race/hud/RaceCarRacePositionLabelWidget.h"
#include "race/hud/RaceCarRacePositionSliderWidget.h"
#include "race/hud/RaceUIView.h"

namespace content {
namespace {

using namespace widgets;

constexpr int kSortOrder = 10;
constexpr int kPlayerId = 0;

void AddProgressBar(SceneObject& screen, race::RaceUIView& hud) {
    const Standings standings = AddStandings(screen);
    // A marker's index is its car's ID, so marker 0 belongs to the player, the same car whose
    // place the label shows.
    for (int carId = 0; carId < Count(standings.markers); ++carId)
        At(standings.markers, carId)->Object().Add<race::RaceCarRacePositionSliderWidget>()->_carId = carId;
    standings.place->Object().Add<race::RaceCarRacePositionLabelWidget>()->_carId = kPlayerId;

    // The line-up has their place at first. Inactive, they would miss the positions that are announced before it.
    const auto fade = standings.root.Add<ui::CanvasGroup>();
    fade->SetAlpha(0);
    // Fades the bar in over 0.3 s once the line-up has gone. The listener is registered with the
    // bar's root as its owner.
    hud.OnPlayerHolderDisabled.Add(standings.root, [fade] { tween::Fade(fade, 1, 0.3f); });
}

SceneObject& AddBoostOffer(SceneObject& screen, Ref<race::RaceUIView> hud) {
    // The offer and the ticket that is spent on it have to name the same location, so both take it
    // from here.
    constexpr const char* kLocation = race::RaceUIView::kOfferLocation;
    const BoostOfferCard offer = AddBoostOfferCard(screen);
    offer.advert->onClick.Add(hud, &race::RaceUIView::NOS_RV_BTN);
    offer.noThanks->onClick.Add(hud, &race::RaceUIView::NoThanks_BTN);

    SceneObject& advert = offer.advert->Object();
    SkipItOffer(*advert.Parent(), BoostOfferCard::kAccept, kLocation, advert, {.text = "GET NITRO"});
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
    // The lists are loaded while the card is still hidden, so the panel has its flags, names and
    // colours before `Init` is called.
    panel->citySprite_SO = Configs::Load<core::SpriteListSO>("CityFlags");
    panel->cityString_SO = Configs::Load<core::StringListSO>("CityNames");
    panel->leagueColor_SO = Configs::Load<core::ColorListSO>("LeagueColors");
}

}  // namespace

Ref<race::RaceUIView> AddRaceHud() {
    SceneObject& screen = Screen("RaceHud", kSortOrder);
    const auto hud = screen.Add<race::RaceUIView>();
    AddProgressBar(screen, *hud);
    AddCountdown(screen);
    AddCityPanel(screen);
    hud->tutorial = AddDrivingHint(screen);
    AddStallReminder(screen);
    hud->playersHolder = AddLineUpPanel(screen);
    hud->nosPanel = AddBoostOffer(screen, hud);
    return hud;
}

}  // namespace content
