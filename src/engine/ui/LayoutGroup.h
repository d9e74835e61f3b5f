#pragma once

#include <vector>

#include "engine/ui/Element.h"

namespace engine::ui {

/// Tells the layout group on the parent how to treat this object.
class LayoutElement final : public Element {
public:
    /// Leaves it where it is.
    bool ignoreLayout = false;
    /// Above 0, its length in a row or a column is this share of the room that the others leave.
    float flexible = 0;
};

/// Base of the components that place their object's active children. It arranges them at the end of any frame in which
/// they came, went, swapped or changed size, or its own rectangle did.
class LayoutGroup : public Element {
public:
    Borders padding;

    /// Arranges the children now: for reading their places in the same frame, or after changing a setting.
    void Rebuild();

protected:
    virtual void Arrange() = 0;

    /// The children to arrange, in order.
    const std::vector<Ref<RectTransform>>& LaidOutChildren() const { return _children; }
    /// `offset` is from this rectangle's top left corner to the child's, with y growing downwards.
    static void PlaceChild(RectTransform& child, Vec2 offset, Vec2 size);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutSystem;

    /// Everything that the arrangement depends on.
    struct Inputs {
        Vec2 size;
        int childCount = -1;
        std::vector<std::pair<Ref<RectTransform>, Vec2>> childSizes;

        bool operator==(const Inputs&) const = default;
    };

    void ReadInputs(Inputs& inputs) const;

    Inputs _arranged;
    std::vector<Ref<RectTransform>> _children;
};

}  // namespace engine::ui
