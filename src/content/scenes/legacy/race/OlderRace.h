#pragma once

namespace content {

struct MainScene;

/// Adds the older race's builder and its maps, and "LegacyRaceButton", which starts it.
void AddOlderRace(MainScene& scene);

}  // namespace content
