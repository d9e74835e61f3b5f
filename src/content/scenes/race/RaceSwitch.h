#pragma once

namespace content {

/// Names the render pipelines of the race and of the main screen.
void DefinePipelines();

/// Adds what takes the game into a race and back. The main scene and the race scene each have one.
void AddRaceInitializer();

/// Lets remote configuration turn the race's colour grade off.
void AddRaceGradeSwitch();

}  // namespace content
