/*
 * Supplies the pieces that the debug windows are put together from. Some helpers add a child to
 * the parent they get, while the `Make` and `Size` ones change the object itself and hand it back,
 * so calls can be nested: `MakeRow` sizes its root through `SizeRow` before it adds the plate.
 */
#include "content/scenes/debug/DebugWidgets.h"

#include "engine/ui/LinearLayout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"

namespace content::debug_widgets {
namespace {

using namespace widgets;

class DeferredContents final : public Component {
public:
    explicit DeferredContents(std::function<void(SceneObject&)> build) : _build(std::move(build)) {}

private:
    // The group is off while `_build` fills it, so nothing in it wakes half wired. Switching it on
    // at the end wakes it all.
    void OnCreate() override {
        SceneObject& contents = Group(Object(), "Contents");
        contents.SetActive(false);
        _build(contents);
        contents.SetActive(true);
    }

    std::function<void(SceneObject&)> _build;
};

}  // namespace

void BuildWhenShown(SceneObject& object, std::function<void(SceneObject&)> build) {
    // Comes before the component is added, or `OnCreate` could run at once and build contents
    // nobody has called up.
    object.SetActive(false);
    object.Add<DeferredContents>(std::move(build));
}

Ref<ui::Label> RawLabel(SceneObject& parent, std::string name, const Box& box, const LabelOptions& options) {
    ui::TextStyle style = TextStyleOf(options);
    style.richText = false;
    return Group(parent, std::move(name), box).Add<ui::Label>(options.text, style, options.color);
}

Ref<ui::TextField> TextInput(SceneObject& parent, std::string name, const Box& box, float textSize) {
    SceneObject& root =
        Panel(parent, std::move(name), box.Or(0, 96), {.color = palette::Cream, .radius = 22})->Object();
    SceneObject& view = Group(root, "View", {.width = -32});
    view.Add<ui::Mask>();
    const auto field = root.Add<ui::TextField>();
    // The field gets its label only after it was added, hence the need for a hidden parent.
    field->label = Label(view, "Text", {.width = -8}, {.size = textSize, .color = palette::Ink, .plain = true});
    return field;
}

SceneObject& MakeColumn(SceneObject& object, float gap) {
    object.Add<ui::VerticalLayout>(gap)->fitContent = true;
    return object;
}

ScrollListParts ScrollList(SceneObject& parent, std::string name, const Box& box) {
    // Invisible, but it takes hits, so a drag that starts between two rows still reaches the list.
    SceneObject& root = Picture(parent, std::move(name), box, "", {.color = kClear, .catchesHits = true})->Object();
    root.Add<ui::Mask>();
    // Starts with no height; the column set up below makes it grow with its rows.
    SceneObject& content =
        ui::AddRect(root, "Content", ui::Placement::At(anchor::Top, {}, {kRowWidth, 0}, anchor::Top));
    root.Add<ui::ScrollView>()->content = ui::RectTransform::Of(content);
    return {root, MakeColumn(content, 10)};
}

SceneObject& SizeRow(SceneObject& root, float height, float width) {
    ui::RectTransform::Of(root).Place(ui::Placement::At(anchor::Top, {}, {width, height}, anchor::Top));
    return root;
}

SceneObject& MakeRow(SceneObject& root, float height) {
    return MakePanel(SizeRow(root, height), {.color = palette::Navy, .radius = 24, .edge = Edge::None})->Object();
}

Box FromLeft(float left, float width, float y, float height) {
    // A box is placed by its centre: `left` 20 and `width` 596 give x = 318, which covers 20 to
    // 616.
    return {.x = left + width / 2, .y = y, .width = width, .height = height, .anchor = anchor::Left};
}

}  // namespace content::debug_widgets
