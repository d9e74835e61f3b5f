#pragma once

#include "content/scenes/tutorial/TutorialBoard.h"

namespace tutorial {
class TuttorialController;
}

namespace content {

/// Gives the controller its instruction, its panels and a hint for each step. While a hint shows, the tiles that it
/// isn't about are dimmed and take no touches, so it always points at something that works. `afterwards` is shown in
/// the instruction's place once the hints are over.
void AddTutorialHints(SceneObject& screen, const TutorialBoard& board, SceneObject& afterwards,
                      tutorial::TuttorialController& controller);

}  // namespace content
