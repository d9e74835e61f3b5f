#pragma once

namespace content {

/// Builds "TutorialScene": a bare car in the workshop, the scripted board, and the hints that lead through it.
void BuildTutorialScene();

}  // namespace content
