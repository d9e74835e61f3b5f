#pragma once

#include "content/widgets/Widgets.h"
#include "core/assets/PartListSO.h"
#include "core/assets/SpriteListSO.h"
#include "core/components/FlexGridLayout.h"
#include "engine/render/ParticleSystem.h"

/// What a merge board looks like, with no behaviour, for the main screen and the tutorial alike.
namespace content::board_looks {

std::shared_ptr<core::PartListSO> PartPictures();
/// By level, less one.
std::shared_ptr<core::SpriteListSO> BoxPictures();

struct Board {
    /// The deck and all that is on it. Its position is the middle of the tiles.
    SceneObject& root;
    /// Fills the screen, as a parent for controls that come and go with the deck.
    SceneObject& controls;
    /// The parent of the tiles. Its own parent is drawn over the controls, and takes the item that is dragged.
    Ref<core::FlexGridLayout> grid;
};

/// The deck along the bottom of `screen`, with no tiles yet.
Board AddBoard(SceneObject& screen);

SpritePtr TileFace();
/// Makes `object` look like an empty tile, and returns its face.
Ref<ui::Image> MakeTile(SceneObject& object);

/// It follows the item's rectangle, and all but the picture starts hidden.
struct Item {
    /// The only part that takes touches.
    Ref<ui::Image> picture;
    SceneObject& levelBadge;
    Ref<ui::Label> level;
    Ref<ui::Image> bestMark;
    Ref<ui::Image> canMergeMark;
    Ref<ui::Image> cannotMergeMark;
};

Item MakeItem(SceneObject& object);

struct BoxButton {
    SceneObject& root;
    Ref<ui::Button> button;
    Ref<ui::Image> picture;
    Ref<ui::Image> fill;
    Ref<ui::Label> countdown;
    /// Emit one for each tap.
    Ref<ParticleSystem> tapParticles;
};

/// "BoxButton", in its place on the deck. It makes no click of its own.
BoxButton AddBoxButton(SceneObject& controls);

/// Stars and a ring for a merge. It plays when it is made, and then destroys itself.
Template<> MergeBurst();

}  // namespace content::board_looks
