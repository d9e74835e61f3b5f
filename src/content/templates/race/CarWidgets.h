#pragma once

namespace content {

/// Defines the templates of what floats over the race cars: "PositionWidget", "SpeedometerWidget", "ProfileWidget" and
/// "Crown".
void DefineCarWidgets();

}  // namespace content
