#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// A component that needs a rectangle on its object, and brings one.
class Element : public Component {
public:
    RectTransform& GetRect() const { return *_rect; }

protected:
    void OnAdded() override { _rect = RectTransform::Of(Object()); }

private:
    Ref<RectTransform> _rect;
};

}  // namespace engine::ui
