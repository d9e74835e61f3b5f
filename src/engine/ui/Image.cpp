#include "engine/ui/Image.h"

namespace engine::ui {

void Image::Draw(Painter&) const {}

void Image::CopyTo(SceneObject& copy) const {
    Image& twin = *copy.Add<Image>(_sprite);
    CopyLookTo(twin);
    twin.preserveAspect = preserveAspect;
    twin.borderScale = borderScale;
    twin.fill = fill;
    twin.fillStartDegrees = fillStartDegrees;
    twin.fillSweepDegrees = fillSweepDegrees;
    twin._fillAmount = _fillAmount;
}

}  // namespace engine::ui
