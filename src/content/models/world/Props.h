#pragma once

#include "content/models/world/Masonry.h"

// Plants and props that more than one city has, each in its own colours.
namespace content::props {

Shape Palm(float height, const Surface& trunk, const Surface& leaves);
/// A crown of `lumps` (1 to 3) balls on a trunk.
Shape RoundTree(float height, Color trunk, Color leaves, int lumps = 1);
/// `tips` colours the top of each tier.
Shape Pine(float height, Color needles, Color tips);
Shape Boulder(float radius, Color color);
/// A soft hill or dune, as far out and as high as `size` says.
Shape Mound(Vec3 size, Color color);

/// A post with an arm over the road.
Shape StreetLamp(Color post, Color light);
/// A board of `size` on a post, which shows `face` up and down the road. The face is centred on the origin.
Shape Signboard(Vec2 size, float postHeight, const Surface& board, const Shape& face);
/// A string of flags that sags between x = -`reach` and +`reach`, with its ends at y = 0.
Shape Bunting(float reach, const std::vector<Color>& colors);

/// Lies along z, with its waterline at y = 0.
Shape Sailboat(Color hull, Color sail);
/// Its basket hangs at `height`.
Shape Balloon(float height, Color first, Color second);

}  // namespace content::props
