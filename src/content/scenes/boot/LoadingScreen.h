#pragma once

namespace content {

/// The `LevelManager` with its screen, and the same picture without bar and tip to look at until the first load.
void BuildLoadingScreen();

}  // namespace content
