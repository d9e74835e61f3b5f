#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

namespace engine::ui {

class Label;

/// One line of editable text. A tap gives it the keyboard; Return, Escape or a touch elsewhere takes it away.
/// Pasted text keeps its line breaks, each shown as a mark.
class TextField final : public Control, public ClickHandler {
public:
    /// Shows the text, from the left, with a caret. Put it under a `Mask`: long text slides to keep the caret in view.
    Ref<Label> label;
    /// Optional: active only while the text is empty.
    Ref<SceneObject> placeholder;
    /// At every keystroke that changes the text.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    std::string Text() const;
    /// Raises `onValueChanged` if that is a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool HasFocus() const;
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Apply(const Keystroke& keystroke);
    void PressKey(Key key);
    void Edit(std::size_t from, std::size_t count, std::u32string_view replacement);
    float CaretOffset(std::size_t index) const;
    void Refresh();

    std::u32string _characters;
    std::size_t _caretIndex = 0;
    Ref<RectTransform> _caret;
    double _blinkStart = 0;
    /// How far the label has slid to the left.
    float _slide = 0;
};

}  // namespace engine::ui
