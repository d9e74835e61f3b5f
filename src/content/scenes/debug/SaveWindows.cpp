/*
 * Builds two windows for stored saves: a fixed set of slots with a dialog for naming them, and a
 * list of pre-made saves. The code here only lays out views and connects them; the work is done by
 * a controller on each window's root, which is handed the configuration, the views and the labels.
 * Slot buttons go through the requests of their own `SlotView`, while the dialog's "Save" and the
 * "Add" button call a method directly.
 */
#include "content/scenes/debug/SaveWindows.h"

#include "content/scenes/debug/DebugWidgets.h"
#include "debug/saves/PermanentSavePreMadeSaveController.h"
#include "debug/saves/PermanentSaveSlotController.h"
#include "engine/config/Configs.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/LinearLayout.h"

namespace content {
namespace {

using namespace widgets;
using namespace debug_widgets;
using SlotView = debug::PermanentSaveSlotUIView;

constexpr int kSlots = 5;
constexpr float kFooterHeight = 130;
constexpr Color kErrorColor = Color::Hex(0xffa59e);

std::shared_ptr<debug::PermanentSaveConfig> Config() {
    return Configs::Load<debug::PermanentSaveConfig>("PermanentSaveConfig");
}

// Raw, so that any text later put in this label shows its tags as they stand.
Ref<ui::Label> AddFootnote(SceneObject& footer) {
    return RawLabel(footer, "Note", {.y = 10, .width = kRowWidth, .height = 90},
                    {.text = "Saves hold preferences only, not the board or the coins. Loading one quits the game.",
                     .size = 34,
                     .color = palette::Mist,
                     .wrap = true,
                     .plain = true});
}

// `name` is both the object's name and the caption. The size of 216 by 104 applies where `box`
// gives none.
ButtonParts RowKey(SceneObject& parent, const char* name, Color color, Box box = {}) {
    return Button(parent, name, box.Or(216, 104), {.text = name, .color = color, .textSize = font::Body});
}

// The view is not told its index, which goes only into the object's name. The controller knows a
// slot by its place in `slots`.
Ref<SlotView> BuildSlot(SceneObject& list, int index) {
    SceneObject& row = MakeRow(Group(list, fmt::format("Slot{}", index)), 210);
    const auto view = row.Add<SlotView>();
    view->slotNameView = RawLabel(row, "Name", {.y = 60, .width = -50, .height = 60}, {.align = anchor::Left});

    // Both groups get the same rectangle, so just one of them can be shown at a time. The full one
    // is the tight fit: four keys of 216 and three gaps of 12 make 900, exactly the row's 940 less
    // 40. A fifth key or a longer gap would not fit.
    const auto addGroup = [&](const char* name) -> SceneObject& {
        const auto keys = Group(row, name, {.y = -36, .width = -40, .height = 104}).Add<ui::HorizontalLayout>(12);
        keys->align = anchor::Left;
        return keys->Object();
    };
    const auto addKey = [view](Ref<SceneObject> group, const char* name, Color color,
                               const SlotView::Request& request) {
        // `request` refers to a member of the view, not to a local, so the reference holds for as
        // long as the view does; never pass a temporary here. The member is read at the click, so
        // a request assigned after the row was built still counts.
        RowKey(*group, name, color).button->onClick.Add(view, [view, &request] { view->Send(request); });
    };
    view->emptySlotButtons = addGroup("Empty");
    addKey(view->emptySlotButtons, "Save", palette::Green, view->OnSaveRequest);
    addKey(view->emptySlotButtons, "Import", palette::Blue, view->OnImportRequest);
    view->fullSlotButtons = addGroup("Full");
    addKey(view->fullSlotButtons, "Load", palette::Orange, view->OnLoadRequest);
    addKey(view->fullSlotButtons, "Rename", palette::Blue, view->OnRenameRequest);
    addKey(view->fullSlotButtons, "Export", palette::Blue, view->OnExportRequest);
    addKey(view->fullSlotButtons, "Delete", palette::Red, view->OnDeleteRequest);
    return view;
}

// A window inside the slots window, with an activator of its own, so its close button shuts the
// dialog and leaves the slots open.
Ref<debug::PermanentSaveSlotNameUIView> BuildNameDialog(SceneObject& parent) {
    const WindowParts window = Window(parent, "NameDialog", {.title = "SAVE SLOT", .height = 680, .footerHeight = 190});
    const auto dialog = window.root.Add<debug::PermanentSaveSlotNameUIView>();
    dialog->titleView = Label(window.body, "Question", {.y = 130, .height = 70}, {.text = "Name the save", .size = 50});
    // Allowed here because a new window starts hidden, as `TextInput` requires.
    dialog->inputField = TextInput(window.body, "Input", {.y = 20, .height = 110});
    // Empty until there is an error to show. It wraps, since a message may need more than one
    // line.
    dialog->errorView = RawLabel(window.body, "Error", {.y = -115, .height = 120},
                                 {.size = 36, .color = kErrorColor, .wrap = true, .plain = true});

    // Three keys of 300, set 320 apart, leave gaps of 20 and cover 940 in all.
    const auto addKey = [&](const char* name, float x, Color color) {
        return RowKey(window.footer, name, color, {.x = x, .width = 300, .height = 124}).button;
    };
    // A copy of the reference for the handlers, which run after this function has returned.
    const Ref<ui::TextField> input = dialog->inputField;
    addKey("Clear", -320, palette::Blue)->onClick.Add(input, [input] {
        input->SetText("");
        input->Focus();
    });
    // Replaces the whole text and does not insert at the cursor.
    addKey("Paste", 0, palette::Blue)->onClick.Add(input, [input] { input->SetText(Clipboard::Text()); });
    addKey("Save", 320, palette::Green)->onClick.Add(dialog, &debug::PermanentSaveSlotNameUIView::Save);
    return dialog;
}

Ref<debug::PermanentSavePreMadeSaveUIView> BuildPreMadeRow(SceneObject& root) {
    const auto view = MakeRow(root, 140).Add<debug::PermanentSavePreMadeSaveUIView>();
    view->saveNameView = Label(root, "Name", FromLeft(25, 640, 0, 60), {.align = anchor::Left});
    // Measured from the right edge, "Rename" covers 464 to 248 and "Load" 236 to 20, a gap of 12
    // between them.
    view->renameButton = RowKey(root, "Rename", palette::Blue, {.x = -356, .anchor = anchor::Right}).button;
    view->loadButton = RowKey(root, "Load", palette::Orange, {.x = -128, .anchor = anchor::Right}).button;
    return view;
}

}  // namespace

Ref<debug::WindowActivator> BuildSaveSlotsWindow(SceneObject& screen) {
    const WindowParts window =
        Window(screen, "SaveSlots", {.title = "SAVE SLOTS", .height = 1340, .footerHeight = kFooterHeight});
    AddFootnote(window.footer);

    const auto controller = window.root.Add<debug::PermanentSaveSlotController>();
    controller->config = Config();
    SceneObject& list = ScrollList(window.body, "List").content;
    // Order matters, as the first view pushed is slot 0. Five rows of 210 and four gaps of 10 make
    // a list 1090 high.
    for (int index = 0; index < kSlots; ++index) controller->slots.push_back(BuildSlot(list, index));
    // Made under the window's root and not in its body, so the list's mask does not cut it.
    controller->permanentSaveSlotNameUIView = BuildNameDialog(window.root);
    return window.activator;
}

Ref<debug::WindowActivator> BuildPreMadeSavesWindow(SceneObject& screen) {
    const WindowParts window =
        Window(screen, "PreMadeSaves", {.title = "PRE-MADE", .height = 850, .footerHeight = kFooterHeight});
    const auto controller = window.root.Add<debug::PermanentSavePreMadeSaveController>();
    controller->config = Config();
    controller->context = ui::RectTransform::Of(ScrollList(window.body, "List").content);
    // Passed by value and not registered in `Resources`, as only this controller uses it.
    controller->preMadeSaveTemplate = {"PreMadeSave", BuildPreMadeRow};
    // The note doubles as the error line, so a message written there takes the note's place.
    controller->errorView = AddFootnote(window.footer);
    controller->preMadeSaveButton = RowKey(window.footer, "Add", palette::Green).button;
    controller->preMadeSaveButton->onClick.Add(controller, &debug::PermanentSavePreMadeSaveController::AddNewSave);
    return window.activator;
}

}  // namespace content
