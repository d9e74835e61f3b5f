#pragma once

namespace content {

/// The templates that the debug tools' configuration files name.
void DefineDebugTemplates();

/// Places the two gestures for the whole run. The menu and the overlay are built when they are first called up.
void PlaceDebugTools();

}  // namespace content
