#pragma once

#include "content/widgets/Widgets.h"
#include "debug/menu/WindowActivator.h"
#include "engine/ui/TextField.h"

namespace content::debug_widgets {

// What the debug windows share, on top of the widget kit.

/// The width of a row in a window's list.
inline constexpr float kRowWidth = 940;

/// Fills `object` when it is first shown, so that a tool costs nothing until then. `build` gets a hidden group, on
/// which it can wire components before they wake.
void BuildWhenShown(SceneObject& object, std::function<void(SceneObject&)> build);

struct WindowParts {
    /// Fills the screen, and starts hidden.
    SceneObject& root;
    SceneObject& body;
    SceneObject& footer;
    Ref<debug::WindowActivator> activator;
};

struct WindowOptions {
    std::string title;
    float height = 1600;
    float footerHeight = 0;
};

/// A wide pop-up whose close button is bound to an `Activator`.
template <class Activator = debug::WindowActivator>
WindowParts Window(SceneObject& parent, std::string name, const WindowOptions& options) {
    const widgets::PopUpParts card = widgets::PopUp(parent, std::move(name),
                                                    {.title = options.title,
                                                     .width = kRowWidth + 80,
                                                     .height = options.height,
                                                     .footerHeight = options.footerHeight,
                                                     .headerColor = palette::Blue});
    // The card is too wide for the button to overhang its corner.
    card.close->Object().SetLocalPosition(card.close->Object().LocalPosition() - kRight * 30.0f);
    const Ref<debug::WindowActivator> activator = card.root.Add<Activator>();
    card.close->onClick.Add(activator, &debug::WindowActivator::Close);
    return {card.root, card.body, card.footer, activator};
}

/// A label that shows tags as they stand, for text that a tester or a file supplies.
Ref<ui::Label> RawLabel(SceneObject& parent, std::string name, const widgets::Box& box,
                        const widgets::LabelOptions& options);

/// Usually 96 high. Its parent must still be hidden.
Ref<ui::TextField> TextInput(SceneObject& parent, std::string name, const widgets::Box& box,
                             float textSize = widgets::font::Body);

/// Makes `object` stack its children from the top and take their height.
SceneObject& MakeColumn(SceneObject& object, float gap);

struct ScrollListParts {
    SceneObject& root;
    /// A column.
    SceneObject& content;
};

ScrollListParts ScrollList(SceneObject& parent, std::string name, const widgets::Box& box = {});

/// Gives the root of a row's template its rectangle.
SceneObject& SizeRow(SceneObject& root, float height, float width = kRowWidth);
/// The same, with a plate.
SceneObject& MakeRow(SceneObject& root, float height);

/// `width` wide, and `left` from the parent's left edge.
widgets::Box FromLeft(float left, float width, float y, float height);

}  // namespace content::debug_widgets
