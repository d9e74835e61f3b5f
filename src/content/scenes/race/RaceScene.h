#pragma once

namespace content {

/// Builds "RaceScene".
void BuildRaceScene();

}  // namespace content
