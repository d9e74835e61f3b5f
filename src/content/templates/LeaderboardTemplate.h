#pragma once

namespace content {

/// Stands the keeper of the world rank in the scene. It makes its pop-up when that is first shown.
void AddLeaderboard();

}  // namespace content
