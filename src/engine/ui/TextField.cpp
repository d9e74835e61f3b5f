/*
 * Edits a string of code points, `_characters`, into which `_caretIndex` counts. Typing, deleting
 * and `SetText` go through `Edit`, which changes the string, puts the caret behind the new text,
 * calls `Refresh` and then raises the event. The focus isn't stored here: the input queue holds
 * it, so `HasFocus` asks there each time.
 */
#include "engine/ui/TextField.h"

#include "engine/input/InputQueue.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

/// With a mark in place of each line break.
std::u32string OnOneLine(std::u32string characters) {
    // One character replaces one, so an index into the text is also an index into what is shown.
    std::ranges::replace(characters, U'\n', U'↵');
    return characters;
}

}  // namespace

std::string TextField::Text() const {
    return EncodeUtf8(_characters);
}

void TextField::SetText(std::string_view text) {
    Edit(0, _characters.size(), DecodeUtf8(text));
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    _characters = DecodeUtf8(text);
    _caretIndex = _characters.size();
    Refresh();
}

bool TextField::HasFocus() const {
    return InputQueue::Current().TextFocus().Get() == this;
}

void TextField::Focus() {
    // The other field must let go while it still has the focus: `Unfocus` returns early without
    // it, and `onEndEdit` would not be raised.
    if (auto* other = dynamic_cast<const TextField*>(InputQueue::Current().TextFocus().Get()); other && other != this)
        other->Object().Get<TextField>()->Unfocus();
    InputQueue::Current().SetTextFocus(this);
    _caretIndex = _characters.size();
    Refresh();
}

void TextField::Unfocus() {
    if (!HasFocus()) return;
    // Cleared before the event is raised, so that a handler which calls `Unfocus` again does
    // nothing.
    InputQueue::Current().SetTextFocus(nullptr);
    Refresh();
    onEndEdit.Raise(Text());
}

void TextField::OnPointerClick(const PointerEvent& event) {
    if (!Responds()) return;
    if (!HasFocus()) return Focus();

    const RectTransform& rect = label->GetRect();
    const float x = rect.ToLocal(event.position).x - rect.LocalRect().min.x;
    _caretIndex = 0;
    // Stops at the first character whose middle isn't left of the tap; the sum of its two edges is
    // twice its middle. With edges at 10 and 20, a tap at 14 puts the caret before it and one at
    // 16 behind it.
    while (_caretIndex < _characters.size() && CaretOffset(_caretIndex) + CaretOffset(_caretIndex + 1) < 2 * x)
        ++_caretIndex;
    Refresh();
}

void TextField::OnCreate() {
    TextStyle style = label->Style();
    // `CaretOffset` measures from the left along a single line, so the label has to be set that
    // way too.
    style.align = anchor::Left;
    style.fit = TextFit::Overflow;
    style.wrap = style.richText = false;
    label->SetStyle(style);

    SceneObject& caret = AddRect(label->Object(), "Caret", Placement::At(anchor::Left, {}, {kCaretWidth, style.size}));
    caret.Add<Image>(nullptr, label->GetColor())->catchesHits = false;
    _caret = RectTransform::Of(caret);
    Refresh();
}

void TextField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void TextField::OnUpdate() {
    if (!HasFocus()) return;
    _caret->Object().SetActive(std::fmod(Time::RealNow() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
    // A keystroke or a handler may drop the focus midway; the keystrokes after it are then
    // ignored.
    for (const Keystroke& keystroke : InputQueue::Current().Keystrokes())
        if (HasFocus()) Apply(keystroke);
    if (Input::WasPointerPressed() && !GetRect().Contains(Input::PointerPosition())) Unfocus();
}

void TextField::Apply(const Keystroke& keystroke) {
    if (const Key* key = std::get_if<Key>(&keystroke)) return PressKey(*key);
    std::u32string typed = DecodeUtf8(std::get<std::string>(keystroke));
    std::erase_if(typed, [](char32_t character) { return character < U' ' && character != U'\n'; });
    Edit(_caretIndex, 0, typed);
}

void TextField::PressKey(Key key) {
    // At the start of the text this equals the caret, so Backspace replaces nothing with nothing
    // and `Edit` returns at once.
    const std::size_t before = _caretIndex > 0 ? _caretIndex - 1 : 0;
    switch (key) {
        case Key::Return:
        case Key::Escape: return Unfocus();
        case Key::Backspace: return Edit(before, _caretIndex - before, {});
        case Key::Delete: return Edit(_caretIndex, 1, {});
        case Key::Left: _caretIndex = before; break;
        case Key::Right: _caretIndex = std::min(_caretIndex + 1, _characters.size()); break;
        case Key::Home: _caretIndex = 0; break;
        case Key::End: _caretIndex = _characters.size(); break;
        default: return;
    }
    Refresh();
}

void TextField::Edit(std::size_t from, std::size_t count, std::u32string_view replacement) {
    // `from` must not exceed the length, but `count` may run past the end, as it does for Delete
    // behind the last character.
    if (_characters.compare(from, count, replacement) == 0) return;
    _characters.replace(from, count, replacement);
    _caretIndex = from + replacement.size();
    Refresh();
    onValueChanged.Raise(Text());
}

float TextField::CaretOffset(std::size_t index) const {
    return label->Style().outline + PenTravel(OnOneLine(_characters.substr(0, index)), label->Style());
}

void TextField::Refresh() {
    if (label) label->SetText(EncodeUtf8(OnOneLine(_characters)));
    if (placeholder) placeholder->SetActive(_characters.empty());
    // Text may be set before `OnCreate` has made the caret.
    if (!_caret) return;

    const float caretX = HasFocus() ? CaretOffset(_caretIndex) : 0;
    _caret->SetAnchoredPosition({caretX, 0});
    _caret->Object().SetActive(HasFocus());
    // Restarts the blink, so the caret shows for half a second after each change or move.
    _blinkStart = Time::RealNow();

    RectTransform& rect = label->GetRect();
    // Changes the slide only as far as the caret needs. In a width of 100, a caret at 130 takes
    // the slide from 0 to 30; a caret that then goes to 20 takes it to 20.
    const float slide = std::max(std::min(_slide, caretX), std::max(caretX - rect.Width(), 0.0f));
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{_slide - slide, 0});
    _slide = slide;
}

}  // namespace engine::ui
