/*
 * Collects the enabled groups in one system, which compares what a group would arrange now with
 * what it last arranged and rebuilds it where the two differ. A rebuild stores those inputs, lists
 * the children from them and hands over to Arrange, which places them with PlaceChild.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Engine.h"

namespace engine::ui {

/// Rebuilds the running groups whose inputs changed, until nested ones have settled.
class LayoutSystem final : public System {
public:
    std::vector<Ref<LayoutGroup>> groups;

    LayoutSystem() : System(Phase::Layout) {}

    void Run() override {
        // A pass that changes nothing ends the loop; the limit stops groups that keep resizing one
        // another.
        for (int pass = 0; pass < kMostPasses && RebuildChanged(); ++pass) continue;
    }

private:
    static constexpr int kMostPasses = 8;

    bool RebuildChanged() {
        bool hasChanged = false;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            LayoutGroup& group = *groups[i];
            group.ReadInputs(_inputs);
            if (_inputs == group._arranged) continue;
            hasChanged = true;
            Guarded(group, [&] { group.Rebuild(); });
        }
        return hasChanged;
    }

    LayoutGroup::Inputs _inputs;
};

void LayoutGroup::Rebuild() {
    // Kept as they were before arranging, so a size that arranging changes brings one more pass.
    ReadInputs(_arranged);
    _children.clear();
    for (const auto& [child, size] : _arranged.childSizes) _children.push_back(child);
    Arrange();
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 offset, Vec2 size) {
    const Vec2 pivot = child.Pivot();
    // Measured from the top left with y growing upwards, so the downward offset is negated. Offset
    // (10, 20), size (100, 40) and a centred pivot give (60, -40).
    const Vec2 position{offset.x + size.x * pivot.x, -offset.y - size.y * (1 - pivot.y)};
    child.Place(Placement::At(anchor::TopLeft, position, size, pivot));
}

void LayoutGroup::OnEnable() {
    // A childCount of -1 matches no real count, so even a group without children is arranged at
    // the next run.
    _arranged = {};
    Engine::Current().Get<LayoutSystem>().groups.emplace_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase(Engine::Current().Get<LayoutSystem>().groups, Ref(this));
}

void LayoutGroup::ReadInputs(Inputs& inputs) const {
    inputs.size = GetRect().Size();
    inputs.childCount = Object().ChildCount();
    inputs.childSizes.clear();
    for (int i = 0; i < inputs.childCount; ++i) {
        const SceneObject& child = Object().Child(i);
        const Ref<RectTransform> rect = child.IsActiveSelf() ? child.Get<RectTransform>() : nullptr;
        if (!rect) continue;
        const Ref<LayoutElement> element = child.Get<LayoutElement>();
        if (!element || !element->ignoreLayout) inputs.childSizes.emplace_back(rect, rect->Size());
    }
}

}  // namespace engine::ui
