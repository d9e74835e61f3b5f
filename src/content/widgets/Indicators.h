#pragma once

#include "content/widgets/Basics.h"

/// Widgets that show a value. All let touches through.
namespace content::widgets {

struct BarOptions {
    Color color = palette::Gold;
    float amount = 0;
    /// Written over the middle of the bar.
    std::string text;
};

struct BarParts {
    SceneObject& root;
    /// Drive it with `SetFillAmount`.
    Ref<ui::Image> fill;
    Ref<ui::Label> label;
};

/// Usually 400 by 48.
BarParts Bar(SceneObject& parent, std::string name, const Box& box, const BarOptions& options = {});

struct PillOptions {
    std::string text;
    /// The name of a sprite over the left end.
    std::string icon;
    Color color = palette::Navy;
    Color textColor = kWhite;
};

struct PillParts {
    SceneObject& root;
    Ref<ui::Image> image;
    Ref<ui::Label> label;
    /// Empty unless asked for.
    Ref<ui::Image> icon;
};

/// A capsule of text, usually 280 by 80: the coin counter, a level, a tag.
PillParts Pill(SceneObject& parent, std::string name, const Box& box, const PillOptions& options = {});

struct BadgeOptions {
    std::string text = "!";
    Color color = palette::Red;
};

/// A disc with a mark or a number, usually 60 across.
PillParts Badge(SceneObject& parent, std::string name, const Box& box, const BadgeOptions& options = {});

struct RowOptions {
    std::string rank, name, value;
    /// Sprite names. An empty one leaves that picture out.
    std::string avatar = "avatars/avatar_0";
    std::string flag = "flags/flag_0";
    /// Gold, for the player's own row.
    bool highlighted = false;
    float rankWidth = 90;
};

struct RowParts {
    SceneObject& root;
    Ref<ui::Image> image;
    /// The children of `root`, in this order.
    Ref<ui::Label> rank;
    Ref<ui::Image> avatar;
    Ref<ui::Image> flag;
    Ref<ui::Label> name;
    Ref<ui::Label> value;
};

/// A line of a ranking, usually 860 by 112.
RowParts Row(SceneObject& parent, std::string name, const Box& box, const RowOptions& options = {});

struct GaugeParts {
    SceneObject& root;
    /// On `root`: "gauge/face", which "gauge/face_boost" and "gauge/face_slow" can replace.
    Ref<ui::Image> face;
    /// Drive it with `SetFillAmount`.
    Ref<ui::Image> fill;
    Ref<ui::Label> label;
};

/// A speedometer, usually 220 across.
GaugeParts Gauge(SceneObject& parent, std::string name, const Box& box);

}  // namespace content::widgets
