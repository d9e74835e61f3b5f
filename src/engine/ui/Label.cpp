/*
 * Keeps a string with its style and caches the glyph layout that they give for the current
 * rectangle. Changes of text, style or rectangle size go through Invalidate, which drops the
 * cache; drawing and the size queries rebuild it through Layout. In the two growing fits the text
 * in turn sets one side of the rectangle, so a resize can follow straight from a change.
 */
#include "engine/ui/Label.h"

#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {

Label::Label(std::string text, const TextStyle& style, Color color) : _text(std::move(text)), _style(style) {
    catchesHits = false;
    SetColor(color);
}

Label::~Label() = default;

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

std::string Label::PlainText() const {
    std::u32string characters;
    for (const StyledCharacter& styled : ParseText(_text, _style.richText)) characters += styled.character;
    return EncodeUtf8(characters);
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    Invalidate();
}

float Label::FittedFontSize() const {
    return Layout().fontSize;
}

Vec2 Label::TextSize() const {
    return Layout().size;
}

void Label::Draw(Painter& painter) const {
    const TextLayout& layout = Layout();
    if (layout.glyphs.empty()) return;
    // A style of size 40 that was fitted at 30 gives 0.75, so an outline of 4 is drawn as 3 and
    // the shadow moves in by the same share.
    const float shrink = layout.fontSize / _style.size;
    const float outline = _style.outline * shrink;
    const Vec2 corner = GetRect().LocalRect().min;

    // Layer by layer, so that no letter's outline covers its neighbour.
    const auto drawLayer = [&](Vec2 offset, float fattening, std::optional<Color> layerColor) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            // A glyph with its own colour takes just the label's alpha, so that it still fades
            // with the label.
            const Color own = glyph.color ? *glyph.color * kWhite.WithAlpha(Alpha()) : GetColor();
            const Color color = layerColor ? layerColor->WithAlpha(layerColor->a * own.a) : own;
            painter.DrawGlyph(glyph.character, layout.fontSize, fattening, corner + glyph.pen + offset, color);
        }
    };
    if (_style.shadowOffset != Vec2(0))
        drawLayer(painter.WholePixels(_style.shadowOffset * shrink), outline, _style.shadowColor);
    if (outline > 0) drawLayer({}, outline, _style.outlineColor);
    drawLayer({}, 0, std::nullopt);
}

void Label::OnAdded() {
    Graphic::OnAdded();
    GetRect().onResized.Add(this, &Label::Invalidate);
    Invalidate();
}

void Label::CopyTo(SceneObject& copy) const {
    CopyLookTo(*copy.Add<Label>(_text, _style));
}

void Label::Invalidate() {
    _layout.reset();
    if (_style.fit != TextFit::GrowWidth && _style.fit != TextFit::GrowHeight) return;

    const int axis = _style.fit == TextFit::GrowWidth ? 0 : 1;
    Vec2 size = GetRect().Size();
    size[axis] = std::ceil(TextSize()[axis]);
    // SetSize raises onResized, which calls Invalidate again. Text 120.3 wide makes the rectangle
    // 121; once the inner call measures within half a pixel of that, it stops.
    if (std::abs(size[axis] - GetRect().Size()[axis]) > 0.5f) GetRect().SetSize(size);
}

const TextLayout& Label::Layout() const {
    if (!_layout) _layout = std::make_unique<TextLayout>(LayOutText(_text, _style, GetRect().Size()));
    return *_layout;
}

}  // namespace engine::ui
