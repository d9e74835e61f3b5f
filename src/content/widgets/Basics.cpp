/*
 * Builds the basic pieces of the UI: canvases, empty groups, panels, pictures and labels. Group is
 * the common base, as it turns a Box into a placed rectangle to which the others add an image or
 * text. A panel picks its sprite by the rectangle's size, so the rectangle has to be placed before
 * the image is added.
 */
#include "content/widgets/Basics.h"

#include "content/sprites/Shapes.h"
#include "engine/ui/Canvas.h"

namespace content::widgets {
namespace {

// Holds the radius to half the shorter side, rounded down, after taking the lip off the height.
// Without a lip, 200 by 61 leaves room for 30, so a radius of 32 becomes 30. A rectangle with no
// room at all keeps the radius it was given.
SpritePtr PanelShape(Edge edge, float radius, Vec2 size) {
    const float lip = edge == Edge::Raised ? shapes::kLip : 0;
    const float room = std::floor(std::min(size.x, size.y - lip) / 2);
    if (room > 0) radius = std::min(radius, room);
    switch (edge) {
        case Edge::None: return shapes::Round(radius);
        case Edge::Outline: return shapes::Outlined(radius);
        case Edge::Raised: return shapes::Key(radius);
        case Edge::Frame: return shapes::Frame(radius);
    }
    return nullptr;
}

}  // namespace

SceneObject& Screen(std::string name, int sortOrder) {
    return SceneObject::Create(std::move(name)).Add<ui::Canvas>(sortOrder)->Object();
}

SceneObject& Screen(SceneObject& parent, std::string name, int sortOrder) {
    return Group(parent, std::move(name)).Add<ui::Canvas>(sortOrder)->Object();
}

SceneObject& WorldCanvas(SceneObject& parent, std::string name, Vec2 pixels, float worldWidth) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<ui::Canvas>(ui::Canvas::Space::World)->GetRect().SetSize(pixels);
    // Converts pixels to world units: 500 pixels across at a `worldWidth` of 2 give a scale of
    // 0.004. The height follows in proportion, and `pixels.x` must not be zero.
    object.SetLocalScale(worldWidth / pixels.x);
    return object;
}

SceneObject& Group(SceneObject& parent, std::string name, const Box& box) {
    return ui::AddRect(parent, std::move(name), box.ToPlacement());
}

Ref<ui::Image> Panel(SceneObject& parent, std::string name, const Box& box, const PanelOptions& options) {
    return MakePanel(Group(parent, std::move(name), box), options);
}

Ref<ui::Image> MakePanel(SceneObject& object, const PanelOptions& options) {
    // The size is read once, here, so a panel that is resized later keeps the corners chosen for
    // its first size.
    const auto image = object.Add<ui::Image>(PanelShape(options.edge, options.radius, SizeOf(object)), options.color);
    // A frame is empty in the middle, so it lets touches through to what it surrounds, even when
    // `catchesHits` is set.
    image->catchesHits = options.catchesHits && options.edge != Edge::Frame;
    return image;
}

Ref<ui::Image> Well(SceneObject& parent, std::string name, const Box& box) {
    return Panel(parent, std::move(name), box,
                 {.color = palette::Ink.WithAlpha(0.55f), .radius = 28, .edge = Edge::None, .catchesHits = false});
}

Ref<ui::Image> Dim(SceneObject& parent, float alpha) {
    // At ten screen heights a side, the square is still a full screen height tall when its parent
    // is scaled to 0.1.
    return Picture(parent, "Dim", {.size = 10 * kScreenHeight}, "",
                   {.color = palette::Ink.Shaded(0.6f).WithAlpha(alpha), .catchesHits = true});
}

Ref<ui::Image> Picture(SceneObject& parent, std::string name, const Box& box, const std::string& sprite,
                       const PictureOptions& options) {
    // Both branches give a SpritePtr, so this calls the overload below and not itself.
    return Picture(parent, std::move(name), box, sprite.empty() ? nullptr : Sprite::Load(sprite), options);
}

Ref<ui::Image> Picture(SceneObject& parent, std::string name, const Box& box, SpritePtr sprite,
                       const PictureOptions& options) {
    // A sprite with borders is stretched between them, so it fills the box whether or not
    // `stretch` is set.
    const bool isSliced = sprite && sprite->GetBorders() != Borders{};
    const auto image = Group(parent, std::move(name), box).Add<ui::Image>(std::move(sprite), options.color);
    image->preserveAspect = !options.stretch && !isSliced;
    image->catchesHits = options.catchesHits;
    return image;
}

Ref<ui::Label> Label(SceneObject& parent, std::string name, const Box& box, const LabelOptions& options) {
    return Group(parent, std::move(name), box).Add<ui::Label>(options.text, TextStyleOf(options), options.color);
}

ui::TextStyle TextStyleOf(const LabelOptions& options) {
    ui::TextStyle style{.size = options.size, .align = options.align, .wrap = options.wrap};
    if (options.plain) return style;
    // Outline and shadow grow with the text: at size 42 the outline is 1.5 + 2.94 = 4.44 wide and
    // the shadow falls 2.52 down.
    style.outline = 1.5f + options.size * 0.07f;
    style.shadowOffset = {0, -options.size * 0.06f};
    style.outlineColor = style.shadowColor = palette::Ink;
    return style;
}

Vec2 SizeOf(SceneObject& object) {
    return ui::RectTransform::Of(object).Size();
}

}  // namespace content::widgets
