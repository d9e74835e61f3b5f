/*
 * Builds the inspector window and the rows that it shows. Each row builder lays out one kind of
 * field on an empty root, adds the matching widget component and stores the labels and inputs in
 * that widget's fields. The builders are registered by name as templates, which has to happen
 * before a configuration looks them up. `BuildInspectorWindow` then only makes the frame: one
 * loaded configuration is shared by the list, the window and the two copy buttons.
 */
#include "content/scenes/debug/InspectorWindow.h"

#include "content/scenes/debug/DebugWidgets.h"
#include "debug/inspector/ScriptableInspectorFieldWidgetBool.h"
#include "debug/inspector/ScriptableInspectorFieldWidgetEnum.h"
#include "debug/inspector/ScriptableInspectorFieldWidgetString.h"
#include "debug/inspector/ScriptableInspectorFieldWidgetVector.h"
#include "debug/inspector/ScriptableInspectorList.h"
#include "debug/inspector/ScriptableInspectorWindow.h"
#include "engine/config/Configs.h"

namespace content {
namespace {

using namespace widgets;
using namespace debug_widgets;
using FieldWidget = debug::ScriptableInspectorFieldWidget;

// A short row has its input beside the name; a tall one has its inputs under it.
constexpr float kShortRow = 116;
constexpr float kTallRow = 180;
constexpr float kMargin = 20;
constexpr float kInputText = 38;
// Covers 630 to 930 of a 940 wide row. The name beside it ends at 616, so a wider input would run
// into it.
constexpr Box kSideInput{.x = -160, .width = 300, .height = 96, .anchor = anchor::Right};

// Fills the three caption fields that the row widgets share. The type label is a child of its
// plate, so it moves with it and stays 12 inside it on either side.
void AddCaptions(FieldWidget& widget, SceneObject& row, const Box& name, const Box& type) {
    widget._nameLabel = Label(row, "Name", name, {.size = 34, .align = anchor::Left, .plain = true});
    widget._typeImage = Panel(row, "Type", type, {.radius = 19, .edge = Edge::None});
    widget._typeLabel =
        Label(widget._typeImage->Object(), "Label", {.width = -24}, {.size = 28, .color = palette::Ink, .plain = true});
}

// The widget goes on the row's root, the object that the template hands out. The name sits in the
// upper half and the type plate below it, both left of the input.
template <class Widget>
Ref<Widget> ShortRow(SceneObject& row, float typeWidth = 150) {
    const Ref<Widget> widget = MakeRow(row, kShortRow).Add<Widget>();
    AddCaptions(*widget, row, FromLeft(kMargin, 596, 24, 44), FromLeft(kMargin, typeWidth, -26, 38));
    return widget;
}

template <class Widget>
Ref<Widget> TallRow(SceneObject& row) {
    const Ref<Widget> widget = MakeRow(row, kTallRow).Add<Widget>();
    // Name and type share one line here, 20 to 750 and 770 to 920, which leaves the lower part of
    // the row to the cells.
    AddCaptions(*widget, row, FromLeft(kMargin, 730, 54, 44), FromLeft(770, 150, 54, 38));
    return widget;
}

/// One of `count` equal places across a tall row.
Box Cell(int index, int count) {
    constexpr float kGap = 10;
    // Each place has a gap on its left, and the one gap taken off first closes the right end. With
    // two places the pitch is 465 and the width 455, so they cover 10 to 465 and 475 to 930.
    const float pitch = (kRowWidth - kGap) / static_cast<float>(count);
    return FromLeft(kGap + pitch * static_cast<float>(index), pitch - kGap, -32, 96);
}

/// An input with its letter.
Ref<ui::TextField> Channel(SceneObject& row, const char* letter, int index, int count) {
    constexpr float kLetterWidth = 40;
    SceneObject& cell = Group(row, "Channel", Cell(index, count));
    Label(cell, "Letter", FromLeft(0, kLetterWidth, 0, 50),
          {.text = letter, .size = 34, .color = palette::Mist, .plain = true});
    // A negative width is taken off the parent's. The input is 40 narrower than the cell and moved
    // right by 20, so it leaves the letter its 40 on the left and still ends flush with the cell.
    return TextInput(cell, letter, {.x = kLetterWidth / 2, .width = -kLetterWidth}, kInputText);
}

Ref<FieldWidget> BuildStringRow(SceneObject& root) {
    const auto widget = ShortRow<debug::ScriptableInspectorFieldWidgetString>(root);
    widget->_inputField = TextInput(root, "Input", kSideInput, kInputText);
    return widget;
}

template <class Widget>
Ref<FieldWidget> BuildListRow(SceneObject& root) {
    // The whole list is edited as one text, so a single place takes the full 920.
    const Ref<Widget> widget = TallRow<Widget>(root);
    widget->_inputField = TextInput(root, "Input", Cell(0, 1), kInputText);
    return widget;
}

// A tick box, since the kit's switch slides on game time, which may be paused.
Ref<FieldWidget> BuildBoolRow(SceneObject& root) {
    const auto widget = ShortRow<debug::ScriptableInspectorFieldWidgetBool>(root);
    // Its right edge is 10 from the row's, in line with the inputs of the other short rows.
    SceneObject& box =
        Panel(root, "Toggle", {.x = -58, .size = 96, .anchor = anchor::Right}, {.color = palette::Cream, .radius = 22})
            ->Object();
    widget->_toggle = box.Add<ui::Toggle>();
    widget->_toggle->checkmark = Picture(box, "Tick", {.size = 72}, "icons/tick")->Object();
    return widget;
}

Ref<debug::ScriptableInspectorEnumSelectorButton> BuildEnumValue(SceneObject& root) {
    // One choice in the opened list. It is as narrow as its button, 620, not as wide as a row.
    const auto selector = SizeRow(root, 96, 620).Add<debug::ScriptableInspectorEnumSelectorButton>();
    const ButtonParts key =
        Button(root, "Key", {.width = 620, .height = 96}, {.color = palette::Violet, .textSize = kInputText});
    selector->_buttonCached = key.button;
    selector->_label = key.label;
    return selector;
}

Ref<FieldWidget> BuildEnumRow(SceneObject& root) {
    // The root is a column and not a plate, since this row has to grow when its values are opened.
    // The head keeps the 116 of a short row. With three values open the height is 116 + 8 + (3 *
    // 96 + 2 * 8) = 428.
    MakeColumn(SizeRow(root, kShortRow), 8);
    const auto widget = root.Add<debug::ScriptableInspectorFieldWidgetEnum>();
    SceneObject& head = MakeRow(Group(root, "Head"), kShortRow);
    // The captions go on the head. On the root, the column would stack them as rows of their own.
    AddCaptions(*widget, head, FromLeft(kMargin, 596, 24, 44), FromLeft(kMargin, 400, -26, 38));

    const ButtonParts select = Button(head, "Select", kSideInput, {.color = palette::Blue, .textSize = kInputText});
    widget->_selectValueButton = select.button;
    widget->_currentValueLabel = select.label;
    // One object serves as both the part to show and hide and the parent of the values. Its height
    // of 0 is only a start, as the column takes the height of its children.
    widget->_scrollListObject = widget->_scrollListRootTransform = MakeColumn(SizeRow(Group(root, "Values"), 0), 8);
    // Closed at first, so the row begins at the height of its head.
    widget->_scrollListObject->SetActive(false);
    // Handed straight to the widget, so this template needs no entry in `Resources`.
    widget->_buttonTemplate = {"Value", BuildEnumValue};
    return widget;
}

Ref<FieldWidget> BuildVectorTwoRow(SceneObject& root) {
    const auto widget = TallRow<debug::ScriptableInspectorFieldWidgetVectorTwo>(root);
    widget->_inputFieldX = Channel(root, "X", 0, 2);
    widget->_inputFieldY = Channel(root, "Y", 1, 2);
    return widget;
}

Ref<FieldWidget> BuildVectorThreeRow(SceneObject& root) {
    const auto widget = TallRow<debug::ScriptableInspectorFieldWidgetVectorThree>(root);
    widget->_inputFieldX = Channel(root, "X", 0, 3);
    widget->_inputFieldY = Channel(root, "Y", 1, 3);
    widget->_inputFieldZ = Channel(root, "Z", 2, 3);
    return widget;
}

Ref<FieldWidget> BuildColorRow(SceneObject& root) {
    const auto widget = TallRow<debug::ScriptableInspectorFieldWidgetColor>(root);
    widget->_inputFieldR = Channel(root, "R", 0, 4);
    widget->_inputFieldG = Channel(root, "G", 1, 4);
    widget->_inputFieldB = Channel(root, "B", 2, 4);
    widget->_inputFieldA = Channel(root, "A", 3, 4);
    // Covers 640 to 756, which ends 14 short of the type plate.
    widget->_colorPreviewImage = Panel(root, "Preview", FromLeft(640, 116, 54, 46), {.radius = 12, .edge = Edge::None});
    return widget;
}

Ref<debug::ScriptableInspectorTitleWidget> BuildTitleRow(SceneObject& root) {
    const auto title = SizeRow(root, 100).Add<debug::ScriptableInspectorTitleWidget>();
    title->_label = Label(root, "Name", {.y = -10, .width = -kMargin, .height = 70},
                          {.size = 50, .color = palette::Gold, .align = anchor::Left});
    return title;
}

Ref<SceneObject> BuildMissingFieldsRow(SceneObject& root) {
    Label(MakeRow(root, 90), "Text", {},
          {.text = "No fields that can be edited", .size = 34, .color = palette::Mist, .plain = true});
    return root;
}

// `T` is deduced from the builder's return type and decides which table the template lands in.
// That is why the field builders return `Ref<FieldWidget>` and not their own widget type:
// "InspectorBool" and "InspectorColor" then share one table. `build` is a plain function pointer,
// so a lambda with captures does not fit.
template <class T>
void Define(std::string name, Ref<T> (*build)(SceneObject&)) {
    Resources<Template<T>>::Define(Template<T>(std::move(name), build));
}

}  // namespace

// The names are lookup keys, so renaming one here means renaming it in the configuration too.
void DefineInspectorTemplates() {
    Define("InspectorTitle", BuildTitleRow);
    Define("InspectorMissingFields", BuildMissingFieldsRow);
    Define("InspectorString", BuildStringRow);
    Define("InspectorBool", BuildBoolRow);
    Define("InspectorEnum", BuildEnumRow);
    Define("InspectorListFloat", BuildListRow<debug::ScriptableInspectorFieldWidgetListFloat>);
    Define("InspectorListInt", BuildListRow<debug::ScriptableInspectorFieldWidgetListInt>);
    Define("InspectorVectorTwo", BuildVectorTwoRow);
    Define("InspectorVectorThree", BuildVectorThreeRow);
    Define("InspectorColor", BuildColorRow);
}

Ref<debug::WindowActivator> BuildInspectorWindow(SceneObject& screen) {
    const auto config = Configs::Load<debug::ScriptableInspectorConfig>("ScriptableInspectorConfig");
    const WindowParts window = Window<debug::ScriptableInspectorWindow>(
        screen, "Inspector", {.title = "INSPECTOR", .height = 1680, .footerHeight = 196});

    const ScrollListParts scroll = ScrollList(window.body, "List");
    // The list component sits on the fixed outer object, while its rows belong in the content that
    // scrolls.
    const auto list = scroll.root.Add<debug::ScriptableInspectorList>();
    list->_config = config;
    list->_transformCached = scroll.content;

    // `WindowParts` holds the activator as its base type. The cast works because `Window` was told
    // above to create this very class.
    const auto inspector = window.activator.As<debug::ScriptableInspectorWindow>();
    inspector->_config = config;
    inspector->_scrollViewObject = scroll.root;
    // The label and the list both fill the body, so only one of them can be shown without overlap.
    inspector->_emptyViewObject = Label(window.body, "Empty", {}, {.text = "No assets to inspect"})->Object();

    // Captures by reference, which is fine as it is called only within this function. The click
    // handlers outlive it, and so they copy `config`.
    const auto addKey = [&](const char* name, float x, const char* text) {
        return Button(window.footer, name, {.x = x, .width = 460, .height = 112},
                      {.text = text, .color = palette::Blue, .textSize = font::Body})
            .button;
    };
    // The keys cover -470 to -10 and 10 to 470 around the footer's middle, 940 in all, the width
    // of a row.
    addKey("CopyData", -240, "Copy values")->onClick.Add([config] { config->CopyDataToClipboard(); });
    addKey("CopyRemoteState", 240, "Copy remote flags")->onClick.Add([config] {
        config->CopyRemoteConfigurationStateToClipboard();
    });
    return window.activator;
}

}  // namespace content
