#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace engine::ui {

struct TextLayout;

/// UTF-8 text in the game's font. It lets touches through unless `catchesHits` is set.
class Label final : public Graphic {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {}, Color color = kWhite);
    ~Label() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// The text as it reads, without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    /// The size at which the text is set, after any shrinking, and the room that it then takes.
    float FittedFontSize() const;
    Vec2 TextSize() const;

    void Draw(Painter& painter) const override;

private:
    void OnAdded() override;
    void CopyTo(SceneObject& copy) const override;

    void Invalidate();
    /// Worked out when first needed.
    const TextLayout& Layout() const;

    std::string _text;
    TextStyle _style;
    mutable std::unique_ptr<TextLayout> _layout;
};

}  // namespace engine::ui
