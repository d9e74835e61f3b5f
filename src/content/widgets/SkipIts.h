#pragma once

#include "content/widgets/Buttons.h"
#include "services/skipits/SkipItsRewardedButton.h"
#include "services/skipits/SkipItsSpentParticle.h"

/// The skip-it widgets, each wired to the `SkipItsController`.
namespace content::widgets {

struct SkipItOfferParts {
    /// Always active. Hide this, or a parent, to withdraw the offer.
    SceneObject& root;
    Ref<services::SkipItsRewardedButton> offer;
    /// Named "SkipIt", with the number owned on its corner.
    ButtonParts button;
};

/// A button that spends a skip-it on `rvLocation`, shown in place of `advertButton` while one can be spent. Give it the
/// advert button's box.
SkipItOfferParts SkipItOffer(SceneObject& parent, const Box& box, const std::string& rvLocation,
                             SceneObject& advertButton, ButtonOptions options = {});

/// A ticket that flies up and fades when a skip-it is spent on `rvLocation`, or on `Play`.
Ref<services::SkipItsSpentParticle> SkipItSpent(SceneObject& parent, const Box& box, const std::string& rvLocation);

/// The number owned, usually 210 by 96. A tap locks or unlocks their use.
SceneObject& SkipItCounter(SceneObject& parent, const Box& box);

/// For testers: adds one.
ButtonParts SkipItAddButton(SceneObject& parent, const Box& box);

/// The pop-up that says that none is left.
SceneObject& SkipItsMissingPopUp(SceneObject& parent);

}  // namespace content::widgets
