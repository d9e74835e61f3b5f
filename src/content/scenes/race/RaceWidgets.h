#pragma once

#include <vector>

#include "content/Prelude.h"
#include "content/widgets/Box.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Label;
class Slider;
}  // namespace ui
}  // namespace engine

// The looks that any race's screen has, for its own components to drive.
namespace content {

struct Standings {
    SceneObject& root;
    /// A dot on the progress bar for each car, the player's first.
    std::vector<Ref<ui::Slider>> markers;
    /// The player's.
    Ref<ui::Label> place;
};

/// They hide when the result screen opens.
Standings AddStandings(SceneObject& screen);

inline constexpr float kDrivingHintSeconds = 2;

/// A finger that presses and slides from side to side on the trigger "Start". It starts hidden.
Ref<Animator> AddDrivingHint(SceneObject& screen);

struct BoostOfferCard {
    /// Where the advert button lies in its parent.
    static constexpr widgets::Box kAccept{.y = 62, .width = 560, .height = 150};

    /// Named "NosPanel". It starts hidden.
    SceneObject& root;
    Ref<ui::Button> advert;
    Ref<ui::Button> noThanks;
};

BoostOfferCard AddBoostOfferCard(SceneObject& screen);

}  // namespace content
