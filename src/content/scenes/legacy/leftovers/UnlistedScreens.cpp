/*
 * Builds the daily gift pop-up and the white flash, and opens both through OpenerOf, which
 * activates the screen's object and calls OnOpen itself. The gift card has to undo this on its own
 * too, so its close key deactivates the object and calls OnClose.
 */
#include "content/scenes/legacy/leftovers/LeftoverPieces.h"
#include "content/scenes/main/MainLayout.h"
#include "content/scenes/main/popups/PopUpKit.h"
#include "content/sprites/Shapes.h"
#include "content/widgets/Widgets.h"
#include "legacy/results/DailyRewards.h"
#include "legacy/results/FadeToWhite.h"

// These two screens have no id, so their controls open and close them in the canvas manager's stead.
namespace content::leftovers {
namespace {

using namespace widgets;

// Activates the object first, so that OnOpen already works on a live screen.
Opener OpenerOf(Ref<core::CanvasBase> screen) {
    return [screen] {
        screen->Object().SetActive(true);
        screen->OnOpen();
    };
}

Ref<ui::Image> AddDay(SceneObject& parent, int day, SpritePtr face) {
    // Lays six days out in two rows of three. Day 0 gives x (0 - 1) * 260 = -260 and y 130; day 5
    // gives x 260 and y -130. Days count from 0 here and from 1 in the texts.
    const Box box{.x = static_cast<float>(day % 3 - 1) * 260, .y = day < 3 ? 130.0f : -130.0f, .size = 244};
    const auto cell = Picture(parent, fmt::format("Day{}", day + 1), box, std::move(face));
    // Steps four box pictures a day, from box_1 on the first day to box_21 on the sixth, so more
    // days need higher box pictures to exist.
    Picture(cell->Object(), "Gift", {.y = -14, .size = 140}, fmt::format("boxes/box_{}", 1 + 4 * day));
    Label(cell->Object(), "Text", {.y = 84, .height = 50},
          {.text = fmt::format("DAY {}", day + 1), .size = 36, .color = palette::Navy, .plain = true});
    return cell;
}

}  // namespace

Opener AddDailyRewards(MainScene& scene) {
    constexpr int kDays = 6;
    const PopUpParts card = PopUp(*scene.popUps, "DailyRewards", {.title = "DAILY GIFT", .height = 880});
    PopInWhenShown(card.card);
    const auto screen = card.root.Add<legacy::DailyRewards>();
    screen->DefaultClaim = shapes::Tile(palette::Mist);
    screen->ClaimedSprite = shapes::Tile(palette::Green);
    // Pushed in day order, so the index in `Days` is the day counted from 0. Each starts with the
    // unclaimed face.
    for (int day = 0; day < kDays; ++day) screen->Days.push_back(AddDay(card.body, day, screen->DefaultClaim));

    const ButtonParts claim = Button(card.footer, "Claim", {}, {.text = "CLAIM"});
    screen->ClaimBtn = claim.button;
    screen->ButtonText = claim.label;
    claim.button->onClick.Add(screen, &legacy::DailyRewards::ClaimButton);
    card.close->onClick.Add(screen, [screen] {
        screen->Object().SetActive(false);
        screen->OnClose();
    });
    return OpenerOf(screen);
}

Opener AddWhiteFlash(MainScene& scene) {
    SceneObject& root = Screen(scene.canvases->Object(), "FadeToWhite", main_layout::order::Transition);
    // Switched off before the component is added, so the flash doesn't play until its opener is
    // called.
    root.SetActive(false);
    const auto screen = root.Add<legacy::FadeToWhite>();
    // Sits on the root, so its alpha fades the white picture below it.
    screen->cg = root.Add<ui::CanvasGroup>();
    Picture(root, "White", {}, "");
    return OpenerOf(screen);
}

}  // namespace content::leftovers
