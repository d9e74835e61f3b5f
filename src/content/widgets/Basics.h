#pragma once

#include <string>

#include "content/Palette.h"
#include "content/widgets/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace content::widgets {

/// A canvas over the whole screen, at the root of the scene. A higher `sortOrder` is drawn later and touched first.
SceneObject& Screen(std::string name, int sortOrder = 0);
SceneObject& Screen(SceneObject& parent, std::string name, int sortOrder = 0);
/// A canvas of `pixels` that stands in the 3D scene, `worldWidth` wide.
SceneObject& WorldCanvas(SceneObject& parent, std::string name, Vec2 pixels, float worldWidth);

/// An empty rectangle that holds other widgets.
SceneObject& Group(SceneObject& parent, std::string name, const Box& box = {});

enum class Edge {
    None,
    Outline,
    Raised,  ///< An outline and a lip, like a button's.
    Frame,   ///< A border with nothing inside.
};

struct PanelOptions {
    Color color = palette::Slate;
    /// Held to what fits, so a large one makes a capsule or a disc.
    float radius = 32;
    Edge edge = Edge::Outline;
    bool catchesHits = true;
};

/// A rounded rectangle. Put things on it with `panel->Object()` as their parent.
Ref<ui::Image> Panel(SceneObject& parent, std::string name, const Box& box = {}, const PanelOptions& options = {});
/// Makes an object that already has its rectangle into a panel, such as the root of a template.
Ref<ui::Image> MakePanel(SceneObject& object, const PanelOptions& options = {});
/// A sunken, darker area on a panel.
Ref<ui::Image> Well(SceneObject& parent, std::string name, const Box& box = {});
/// Darkens and blocks the whole screen, even under a parent that is scaling in.
Ref<ui::Image> Dim(SceneObject& parent, float alpha = 0.78f);

struct PictureOptions {
    Color color = kWhite;
    /// Fills the box instead of keeping the sprite's proportions inside it.
    bool stretch = false;
    bool catchesHits = false;
};

/// A sprite by name. With an empty name it is a plain rectangle until it is given one.
Ref<ui::Image> Picture(SceneObject& parent, std::string name, const Box& box, const std::string& sprite,
                       const PictureOptions& options = {});
Ref<ui::Image> Picture(SceneObject& parent, std::string name, const Box& box, SpritePtr sprite,
                       const PictureOptions& options = {});

/// The sizes of text.
namespace font {
inline constexpr float Small = 30, Body = 42, Heading = 58, Title = 76;
}

struct LabelOptions {
    std::string text;
    /// Text that is too long for its box shrinks.
    float size = font::Body;
    Color color = kWhite;
    Vec2 align = anchor::Center;
    bool wrap = false;
    /// Without the ink outline and shadow: for dark text, and for quiet text on a panel.
    bool plain = false;
};

Ref<ui::Label> Label(SceneObject& parent, std::string name, const Box& box, const LabelOptions& options = {});
ui::TextStyle TextStyleOf(const LabelOptions& options);

/// The size that an object's rectangle has now.
Vec2 SizeOf(SceneObject& object);

}  // namespace content::widgets
