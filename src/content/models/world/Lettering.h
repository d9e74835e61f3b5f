#pragma once

#include <string_view>

#include "content/models/kit/Shape.h"

namespace content::masonry {

/// Block capitals for signs, as a figure centred on the origin. Throws for a letter that no sign has needed yet.
Shape Lettering(std::string_view text, float height, const Surface& surface);

}  // namespace content::masonry
