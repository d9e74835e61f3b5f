#pragma once

#include "content/models/kit/Shape.h"

// The workshop's furniture. Each piece stands on y = 0 with its back against a wall at z = 0, and faces -z.
namespace content::workshop_props {

Shape ToolChest(Color color);
/// With a board of tools above it.
Shape Workbench();
Shape TyreRack();
Shape PaintShelf();
Shape Barrel(Color color);
Shape TyreStack(int count);
/// Hangs on the wall, centred on the origin: a glowing bolt between two wings.
Shape NeonSign();
/// A string of pennants, `length` long and centred on the origin.
Shape Bunting(float length);

}  // namespace content::workshop_props
