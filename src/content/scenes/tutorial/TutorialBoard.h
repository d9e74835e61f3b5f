#pragma once

#include "content/templates/BoardLooks.h"
#include "tutorial/board/MergeGame.h"

namespace content {

struct TutorialBoard {
    Ref<TutorialGarage::MergeGame> game;
    SceneObject& boxButton;
    /// What is added here is drawn over the tiles, and under an item that is dragged.
    SceneObject& overTiles;
};

/// The deck with the tutorial's six tiles, already laid out, and its box button.
TutorialBoard AddTutorialBoard(SceneObject& screen);

}  // namespace content
