/*
 * Keeps the engine's list of enabled canvases and gives screen canvases their first rectangle.
 * Enabling adds a canvas to the list and disabling removes it. `Sorted` picks one space from the
 * list and builds the sort keys anew on each call, so a changed sort order or hierarchy takes
 * effect without any notice.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Engine.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine::ui {
namespace {

struct ActiveCanvases final : System {
    static std::vector<Ref<Canvas>>& List() { return Engine::Current().Get<ActiveCanvases>().canvases; }

    std::vector<Ref<Canvas>> canvases;
};

/// The sort order, then the sibling indexes from the root down.
std::vector<int> SortKey(const Canvas& canvas) {
    // Collected from the leaf up, then reversed. A canvas of order 0 that is child 1 of root 2
    // gets {0, 2, 1}; vectors compare element by element and a prefix comes first, so its parent's
    // {0, 2} is drawn before it.
    std::vector<int> key;
    for (Ref<SceneObject> object = canvas.Object(); object; object = object->Parent())
        key.push_back(object->SiblingIndex());
    key.push_back(canvas.sortOrder);
    std::ranges::reverse(key);
    return key;
}

}  // namespace

std::vector<Ref<Canvas>> Canvas::Sorted(Space space) {
    std::vector<std::pair<std::vector<int>, Ref<Canvas>>> keyed;
    for (const Ref<Canvas>& canvas : ActiveCanvases::List())
        if (canvas->_space == space) keyed.emplace_back(SortKey(*canvas), canvas);
    std::ranges::sort(keyed);

    std::vector<Ref<Canvas>> sorted;
    for (const auto& [key, canvas] : keyed) sorted.push_back(canvas);
    return sorted;
}

void Canvas::OnAdded() {
    // Must be asked before `Element::OnAdded`, which brings a rectangle if there is none.
    const bool hadRect = static_cast<bool>(Object().Get<RectTransform>());
    Element::OnAdded();
    if (_space == Space::World) return;

    // Another component may have brought a rectangle that nobody has placed yet.
    const Placement placement = GetRect().GetPlacement();
    const bool isPlaced = hadRect && placement != Placement{};
    GetRect()._outerRect = kScreenRect;
    GetRect().Place(isPlaced ? placement : Placement::Stretch());
}

void Canvas::OnEnable() {
    Engine::Current().Get<PointerDispatcher>();
    ActiveCanvases::List().emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase(ActiveCanvases::List(), Ref(this));
}

void Canvas::CopyTo(SceneObject& copy) const {
    copy.Add<Canvas>(_space, sortOrder);
}

}  // namespace engine::ui
