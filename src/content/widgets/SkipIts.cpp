/*
 * Builds the skip-it widgets by adding service components to new groups and filling in their
 * fields. Each root is inactive while that happens and is switched on at the end, so the
 * components wake with their fields set. The offer holds a spent-ticket flight of its own for the
 * same `rvLocation`, and the missing pop-up puts a hidden PopUp inside an active group.
 */
#include "content/widgets/SkipIts.h"

#include "content/widgets/Widgets.h"
#include "engine/config/Configs.h"
#include "engine/ui/CanvasGroup.h"
#include "services/skipits/SkipItsAddDebugButton.h"
#include "services/skipits/SkipItsAmountLabel.h"
#include "services/skipits/SkipItsMissingWindow.h"
#include "services/skipits/SkipItsUseLockToggle.h"

namespace content::widgets {
namespace {

constexpr const char* kTicket = "icons/skip_it";

/// A group whose components can be wired before they wake, even under an active parent.
SceneObject& HiddenGroup(SceneObject& parent, std::string name, const Box& box) {
    SceneObject& group = Group(parent, std::move(name), box);
    // The caller has to switch the group on again once the fields are set; otherwise its
    // components stay asleep.
    group.SetActive(false);
    return group;
}

}  // namespace

SkipItOfferParts SkipItOffer(SceneObject& parent, const Box& box, const std::string& rvLocation,
                             SceneObject& advertButton, ButtonOptions options) {
    // The advert button's size stands in for a size that `box` leaves out, so the advert button
    // must have its own by now.
    const Vec2 size = SizeOf(advertButton);
    SceneObject& root = HiddenGroup(parent, "SkipItOffer", box.Or(size.x, size.y));
    const Vec2 rootSize = SizeOf(root);
    const ButtonParts button =
        SkipItButton(root, "SkipIt", {.width = rootSize.x, .height = rootSize.y}, std::move(options));
    const PillParts amount =
        Badge(button.face, "Amount", {.x = -14, .y = -6, .anchor = anchor::TopRight}, {.color = palette::Navy});
    root.Add<services::SkipItsAmountLabel>()->_label = amount.label;
    // Sits in the root and not in the button, so that the flight can still be seen when the button
    // is hidden after the last skip-it is spent.
    SkipItSpent(root, {}, rvLocation);

    const auto offer = root.Add<services::SkipItsRewardedButton>();
    offer->_rvLocation = rvLocation;
    offer->_buttonCached = button.button;
    // The view is the inner button and not the root that carries this component: hiding the view
    // then leaves the component awake to show it again.
    offer->_viewAvailable = button.root;
    offer->_rewardedVideoButtonToDisable = advertButton;
    root.SetActive(true);
    return {root, offer, button};
}

Ref<services::SkipItsSpentParticle> SkipItSpent(SceneObject& parent, const Box& box, const std::string& rvLocation) {
    SceneObject& root = HiddenGroup(parent, "SkipItSpent", box.Or(130, 130));
    const Ref<SceneObject> flyer = Group(root, "Flyer");
    Picture(*flyer, "Ticket", {}, kTicket);
    Label(*flyer, "Cost", {.x = 100, .size = 90}, {.text = "-1", .size = font::Heading});
    const auto fade = flyer->Add<ui::CanvasGroup>();
    fade->SetAlpha(0);

    // Rises fast, then slows: halfway through, `eased` is 0.75, so the ticket is 165 up at a scale
    // of 1.075. The alpha stays at 1 for the first two thirds and then falls, to 0.3 at a progress
    // of 0.9.
    const auto fly = [flyer, fade](float progress) {
        const float eased = 1 - (1 - progress) * (1 - progress);
        ui::RectTransform::Of(*flyer).SetAnchoredPosition({0, 220 * eased});
        flyer->SetLocalScale(0.7f + 0.5f * eased);
        fade->SetAlpha(std::min(1.f, 3 * (1 - progress)));
    };
    const auto animator = root.Add<Animator>();
    animator->AddState({.name = "Idle", .pose = [fade](float) { fade->SetAlpha(0); }});
    animator->AddState({.name = "Spent", .duration = 0.8f, .pose = fly, .trigger = "Spent", .next = "Idle"});

    const auto particle = root.Add<services::SkipItsSpentParticle>();
    particle->_rvLocation = rvLocation;
    particle->_animatorCached = animator;
    root.SetActive(true);
    return particle;
}

SceneObject& SkipItCounter(SceneObject& parent, const Box& box) {
    SceneObject& root = HiddenGroup(parent, "SkipItCounter", box.Or(210, 96));
    const PillParts pill =
        Pill(root, "Amount", {.width = SizeOf(root).x, .height = 76}, {.text = "0", .icon = kTicket});
    // The root is a bare group, so the pill takes the hits for the button made on it below. A
    // margin of 10 above and below brings the pill's 76 up to the root's usual 96.
    pill.image->catchesHits = true;
    pill.image->hitMargin = 10;
    root.Add<services::SkipItsAmountLabel>()->_label = pill.label;

    const Box corner{.x = -8, .y = 20, .size = 48, .anchor = anchor::BottomRight};
    const auto toggle = root.Add<services::SkipItsUseLockToggle>();
    toggle->_buttonCached = MakeButton(root);
    toggle->_viewUseUnlocked = Picture(root, "Unlocked", corner, "icons/tick")->Object();
    toggle->_viewUseLocked = Picture(root, "Locked", corner, "icons/lock")->Object();
    root.SetActive(true);
    return root;
}

ButtonParts SkipItAddButton(SceneObject& parent, const Box& box) {
    const ButtonParts button = SkipItButton(parent, "AddSkipIt", box, {.text = "+1"});
    // This button does not come from HiddenGroup, so it is switched off by hand while its
    // component is wired.
    button.root.SetActive(false);
    button.root.Add<services::SkipItsAddDebugButton>()->_buttonCached = button.button;
    button.root.SetActive(true);
    return button;
}

SceneObject& SkipItsMissingPopUp(SceneObject& parent) {
    SceneObject& root = HiddenGroup(parent, "SkipItsMissing", {});
    // With no footer the body is 600 high and its middle lies 50 below the card's, so the ticket
    // at 70 ends up 20 above the card's middle.
    const PopUpParts card =
        PopUp(root, "SkipItsMissing_PopUp", {.title = "NO SKIP-ITS", .height = 700, .footerHeight = 0});
    SunRays(card.body, "Rays", {.y = 70, .size = 480});
    Picture(card.body, "Ticket", {.y = 70, .size = 280}, kTicket);
    Label(card.body, "Text", {.y = -190, .width = 700, .height = 130},
          {.text = "You have none left.<br>Watch the advert instead.", .wrap = true});

    const auto window = root.Add<services::SkipItsMissingWindow>();
    window->_config = Configs::Load<services::SkipItsConfig>("SkipItsConfig");
    // The window component lives on the outer root, which is active, while its view stays hidden
    // as PopUp left it.
    window->_view = card.root;
    // `close` is used unchecked because `closable` keeps its default of true here.
    card.close->onClick.Add(window, &services::SkipItsMissingWindow::CloseWindow);
    root.SetActive(true);
    return root;
}

}  // namespace content::widgets
