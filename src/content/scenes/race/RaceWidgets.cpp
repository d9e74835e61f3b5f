/*
 * Builds the parts of a race's screen: a progress bar with a dot per car, a moving hint on how to
 * drive, and a card that offers a nitro start. Each function adds its objects under the given
 * screen and returns what the caller needs to drive them, such as sliders, an animator or buttons.
 * The rivals' dots also correct themselves each frame, from their own slider and the player's.
 */
#include "content/scenes/race/RaceWidgets.h"

#include "content/widgets/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Slider.h"
#include "race/hud/RaceWinCanvas.h"

namespace content {
namespace {

using namespace widgets;

/// Shows a rival's gap to the player larger than it is. At its true size, the whole field would hide under one dot.
class MagnifiedGap final : public Component {
public:
    MagnifiedGap(Ref<ui::Slider> rival, Ref<ui::Slider> player) : _rival(rival), _player(player) {}

private:
    /// Shares of the bar: a gap of about a grid slot grows by about a dot's width, and longer ones less and less.
    static constexpr float kSmallGap = 0.003f;
    // A gap of 0.003 is shown 0.06 * asinh(1), about 0.053, longer. One ten times as long gains
    // 0.06 * asinh(10), about 0.18.
    static constexpr float kGrowth = 0.06f;

    // Moves the handle and leaves the slider's value alone, so the value still tells the car's
    // true progress.
    void OnLateUpdate() override {
        const float gap = _rival->Value() - _player->Value();
        ui::Placement dot = _rival->handle->GetPlacement();
        // Both anchors move together, so the dot keeps its width. The sign of the gap survives
        // asinh: a rival behind is pushed further back, one ahead further forward, and the clamp
        // stops the dot at the ends of the bar.
        dot.anchorMin.x = dot.anchorMax.x = Clamp01(_rival->Value() + kGrowth * std::asinh(gap / kSmallGap));
        _rival->handle->Place(dot);
    }

    Ref<ui::Slider> _rival;
    Ref<ui::Slider> _player;
};

/// A dot that moves along `bar` with one car.
Ref<ui::Slider> AddMarker(SceneObject& bar, int carId, float size, Color color) {
    SceneObject& lane = Group(bar, fmt::format("Car{}", carId), {.width = -40});
    const auto dot = Panel(lane, "Marker", {.size = size}, {.color = color, .radius = size, .catchesHits = false});
    const auto slider = lane.Add<ui::Slider>();
    slider->handle = dot->GetRect();
    slider->SetInteractable(false);
    return slider;
}

}  // namespace

Standings AddStandings(SceneObject& screen) {
    SceneObject& root = Group(screen, "Standings");
    race::RaceWinCanvas::OnFinishPanelOpen.Add(root, [&root](bool /*hasWon*/) { root.SetActive(false); });

    const BarParts bar =
        Bar(root, "RaceProgress", {.x = 50, .y = -90, .width = 700, .height = 40, .anchor = anchor::Top});
    Picture(bar.root, "FinishFlag", {.x = 56, .y = 14, .size = 96, .anchor = anchor::Right}, "icons/race_flag");

    Standings standings{root};
    for (const Color color : {palette::Blue, palette::Green, palette::Violet, palette::Pink, palette::Red})
        standings.markers.push_back(AddMarker(bar.root, Count(standings.markers) + 1, 42, color));
    // Made last, so that it is drawn over the others.
    const auto player = AddMarker(bar.root, 0, 68, palette::Gold);
    Picture(player->handle->Object(), "Avatar", {.size = -8}, "avatars/player");
    player->fill = bar.fill;
    // Runs before the player's dot joins the list, so that just the rivals get the correction.
    // Once it is inserted at the front, a dot's index is its car's id: 0 for the player, 1 to 5
    // for the rivals.
    for (const Ref<ui::Slider>& rival : standings.markers) rival->Object().Add<MagnifiedGap>(rival, player);
    standings.markers.insert(standings.markers.begin(), player);

    standings.place =
        Pill(root, "RacePosition", {.x = 110, .y = -90, .width = 170, .height = 96, .anchor = anchor::TopLeft}).label;
    return standings;
}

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
        // Over the 2 seconds, the hint pops in during the first eighth, 0.25 seconds, and shrinks
        // away during the last twelfth, about 0.17 seconds.
        hint->SetLocalScale(Eased(Ease::OutBack, progress * 8) * Clamp01((1 - progress) * 12));
        // One and a half swings: right at a sixth of the time, left at half, right again at five
        // sixths, and back in the middle at the end.
        hand->SetLocalPosition({180 * std::sin(3 * kPi * progress), hand->LocalPosition().y, 0});
    };
    const auto animator = hint.Add<Animator>();
    animator->AddState({.name = "Idle"});
    animator->AddState({.name = "Slide", .duration = kDrivingHintSeconds, .pose = pose, .trigger = "Start"});
    return animator;
}

BoostOfferCard AddBoostOfferCard(SceneObject& screen) {
    const PopUpParts offer =
        PopUp(screen, "NosPanel", {.title = "NITRO START", .height = 1080, .footerHeight = 330, .closable = false});
    offer.dim->SetAlpha(0.5f);
    SunRays(offer.body, "Rays", {.y = 70, .size = 560});
    Picture(offer.body, "Nitro", {.y = 70, .size = 380}, "icons/nitro");
    Label(offer.body, "Text", {.y = -250, .height = 130},
          {.text = "Blast off the line and leave your rivals behind!", .size = 46, .wrap = true});

    return {offer.root, AdvertButton(offer.footer, "Advert", BoostOfferCard::kAccept, {.text = "FREE NITRO"}).button,
            TextButton(offer.footer, "NoThanks", {.y = -84, .width = 440, .height = 100}, "No thanks").button};
}

}  // namespace content
