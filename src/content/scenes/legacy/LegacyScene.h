#pragma once

namespace content {

/// Builds "LegacyScene": the main scene with the older components in it. The game itself never opens it.
void BuildLegacyScene();

}  // namespace content
