#pragma once

#include "engine/ui/Image.h"
#include "merge/Prelude.h"

namespace merge {

/// An image that shows only outside the mask above it, such as a dimmed screen with a hole in it.
class UIMaskFilter : public ui::Image {
public:
    using Image::Image;

    bool InvertsMask() const override { return true; }
};

}  // namespace merge
