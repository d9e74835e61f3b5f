#pragma once

#include <vector>

#include "engine/ui/Element.h"

namespace engine::ui {

/// The root of a tree of UI, which is drawn parents first and in sibling order.
///
/// A screen canvas fills the screen or its parent, unless it has been placed, and world positions under it are screen
/// pixels. One inside another is drawn by its own sort order. A world canvas stands in the 3D scene, reads the right
/// way round when seen along its forward axis and takes no touches: size it in pixels and scale the object down.
class Canvas final : public Element {
public:
    enum class Space { Screen, World };

    /// Higher is drawn later and touched first; equals go by hierarchy order.
    int sortOrder;

    explicit Canvas(int order = 0) : sortOrder(order) {}
    explicit Canvas(Space space, int order = 0) : sortOrder(order), _space(space) {}

    Space GetSpace() const { return _space; }

    /// The active canvases of that space, bottom first.
    static std::vector<Ref<Canvas>> Sorted(Space space);

private:
    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;
    void CopyTo(SceneObject& copy) const override;

    Space _space = Space::Screen;
};

}  // namespace engine::ui
