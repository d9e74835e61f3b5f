/*
 * Builds the pop-up that asks for a rating, with a row of tappable stars, a rate button and two
 * ways to decline. `AddStars` fills the component's star list, then `AddRateUsPopUp` binds the
 * buttons and stores the component in `scene.mergeGame`, so both `popUps` and `mergeGame` must be
 * set beforehand.
 */
#include "content/scenes/main/popups/PopUpPieces.h"

#include "content/scenes/main/popups/PopUpKit.h"
#include "content/widgets/Widgets.h"
#include "merge/board/MergeGame.h"
#include "merge/popups/RateUsPopUp.h"

namespace content {
namespace {

using namespace widgets;
using merge::RateUsPopUp;

SceneObject& AddStars(Ref<RateUsPopUp> popUp, SceneObject& parent, float y) {
    constexpr int kStars = 5;
    constexpr float kPitch = 148;
    SceneObject& row = Group(parent, "Stars", {.y = y, .height = kPitch});
    for (int rating = 1; rating <= kStars; ++rating) {
        // Centres the row on the middle rating: 3 lands at 0, so 1 to 5 sit at -296, -148, 0, 148
        // and 296, with gaps of 12.
        const Box place{.x = (static_cast<float>(rating) - (kStars + 1) / 2.f) * kPitch, .size = 136};
        SceneObject& star =
            Picture(row, fmt::format("Star{}", rating), place, "icons/star_empty", {.catchesHits = true})->Object();
        // The filled star lies over the empty one at scale 0, so no star looks chosen at first.
        Picture(star, "Filled", {}, "icons/star")->Object().SetLocalScale(0);
        // `rating` is captured by value, so each star keeps its own number. It counts from 1,
        // while indices into `stars` count from 0.
        MakeButton(star)->onClick.Add(popUp, [popUp, rating] { popUp->SelectStarAndOpenIndex(rating); });
        popUp->stars.emplace_back(star);
    }
    return row;
}

}  // namespace

void AddRateUsPopUp(MainScene& scene) {
    const PopUpParts frame =
        PopUp(*scene.popUps, "RateUs_PopUp", {.title = "HAVING FUN?", .height = 1120, .footerHeight = 300});
    const auto popUp = frame.root.Add<RateUsPopUp>();
    popUp->storeURL = KESTREL_STORE_URL;
    popUp->headerContainer = frame.header;

    SceneObject& appeal = Group(frame.body, "Appeal", {.y = 90, .height = 520});
    SunRays(appeal, "Rays", {.y = 70, .size = 500});
    Picture(appeal, "Logo", {.y = 70, .width = 580, .height = 319}, "logo/logo");
    Label(appeal, "Text", {.y = -190, .width = -60, .height = 120},
          {.text = "Four wins already! A rating helps other racers find the game.", .wrap = true});
    SceneObject& stars = AddStars(popUp, frame.body, -260);

    const ButtonParts rate = Button(frame.footer, "Rate", {.y = 54}, {.text = "RATE US"});
    rate.button->onClick.Add(popUp, &RateUsPopUp::RateUsOpenBTN_Behaviour);
    for (const auto& decline : {frame.close, TextButton(frame.footer, "NoThanks", {.y = -68}, "No thanks").button})
        decline->onClick.Add(popUp, &RateUsPopUp::CloseButtonBTN_Behaviour);

    popUp->popUpAnimatedTransforms = {frame.card, frame.header, appeal, stars, frame.footer};
    popUp->animatedItemEase = PopEase();
    // The star swells past its size to 1.35 at 60% of the time, then settles at 1.
    popUp->animatedStarEase = {{0, 0}, {0.6f, 1.35f}, {1, 1}};
    scene.mergeGame->RateUs_PopUp = popUp;
}

}  // namespace content
