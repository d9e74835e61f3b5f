#pragma once

namespace content {

/// Defines the pads, their arrow materials, the obstacles and the crash sparks that the hazards' configurations name.
void DefineHazardTemplates();

}  // namespace content
