#include "engine/ui/Label.h"

namespace engine::ui {

struct TextLayout {};

Label::Label(std::string text, const TextStyle& style, Color color) : _text(std::move(text)), _style(style) {
    catchesHits = false;
    SetColor(color);
}

Label::~Label() = default;

void Label::SetText(std::string text) {
    _text = std::move(text);
}

std::string Label::PlainText() const {
    return _text;
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
}

void Label::Draw(Painter&) const {}

void Label::OnAdded() {
    Graphic::OnAdded();
}

void Label::CopyTo(SceneObject& copy) const {
    CopyLookTo(*copy.Add<Label>(_text, _style));
}

}  // namespace engine::ui
