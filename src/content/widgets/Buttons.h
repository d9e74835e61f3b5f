#pragma once

#include <optional>

#include "content/widgets/Basics.h"
#include "content/widgets/KitButton.h"
#include "engine/ui/Toggle.h"

namespace content::widgets {

struct ButtonOptions {
    std::string text;
    /// A smaller line above the text.
    std::string caption;
    /// The name of a sprite to the left of the text.
    std::string icon;
    /// When not given, the colour of that kind of button.
    std::optional<Color> color;
    /// 0 suits the text to the button's height.
    float textSize = 0;
    /// Puts the icon over the text instead of beside it.
    bool stacked = false;
    bool greysOut = true;
    /// For a button with a sound of its own: it doesn't raise `OnButtonHit`.
    bool silent = false;
};

struct ButtonParts {
    SceneObject& root;
    Ref<ui::Button> button;
    /// On `root`. Its colour is the button's.
    Ref<ui::Image> image;
    /// What sinks with the button: the parent for anything else that should.
    SceneObject& face;
    /// Every button but an icon button has a `label`; the others are empty unless asked for.
    Ref<ui::Label> label;
    Ref<ui::Label> caption;
    Ref<ui::Image> icon;
};

/// Green, and usually 440 by 140.
ButtonParts Button(SceneObject& parent, std::string name, const Box& box, const ButtonOptions& options = {});
/// Slate, and usually 110 square, with `options.icon` alone on it.
ButtonParts IconButton(SceneObject& parent, std::string name, const Box& box, const ButtonOptions& options);
/// A red cross named "Close".
ButtonParts CloseButton(SceneObject& parent, const Box& box);
/// Green with a coin; the label is the price.
ButtonParts PriceButton(SceneObject& parent, std::string name, const Box& box, ButtonOptions options = {});
/// Violet with a film strip, reading "FREE" unless told otherwise.
ButtonParts AdvertButton(SceneObject& parent, std::string name, const Box& box, ButtonOptions options = {});
/// Pink with a ticket, reading "SKIP" unless told otherwise.
ButtonParts SkipItButton(SceneObject& parent, std::string name, const Box& box, ButtonOptions options = {});
/// Quiet words with no key, for declining an offer.
ButtonParts TextButton(SceneObject& parent, std::string name, const Box& box, std::string text);

inline constexpr Color kTabChosen = palette::Orange;
inline constexpr Color kTabIdle = palette::Slate;

/// Usually 330 by 120. Whoever switches the tabs colours its image `kTabChosen` or `kTabIdle`.
ButtonParts Tab(SceneObject& parent, std::string name, const Box& box, ButtonOptions options);

/// Makes a button, with no look of its own, of an object whose graphics catch touches: a cell, a star, a row.
Ref<ui::Button> MakeButton(SceneObject& object, bool silent = false);

struct SwitchParts {
    SceneObject& root;
    Ref<ui::Toggle> toggle;
    Ref<ui::Image> background;
    Ref<ui::Image> handle;
};

/// An on/off switch, usually 190 by 96 and off, whose handle slides when the toggle's value changes.
SwitchParts Switch(SceneObject& parent, std::string name, const Box& box);

}  // namespace content::widgets
