/*
 * Builds widgets that show a value: bars, pills, badges, ranking rows and gauges. Each places its
 * root at a usual size unless told otherwise, reads the real size back and derives its children's
 * lengths or text sizes from it. That happens once, at creation; afterwards callers change the
 * values through the returned parts.
 */
#include "content/widgets/Indicators.h"

#include "content/sprites/Shapes.h"

namespace content::widgets {
namespace {

// The whole height is more radius than fits, so MakePanel cuts it to half the shorter side: a pill
// 280 by 80 gets 40, which makes its ends round.
Ref<ui::Image> MakeCapsule(SceneObject& object, Color color, Edge edge = Edge::Outline) {
    return MakePanel(object, {.color = color, .radius = SizeOf(object).y, .edge = edge, .catchesHits = false});
}

}  // namespace

BarParts Bar(SceneObject& parent, std::string name, const Box& box, const BarOptions& options) {
    SceneObject& root = Group(parent, std::move(name), box.Or(400, 48));
    MakeCapsule(root, palette::Ink, Edge::None);
    const float height = SizeOf(root).y;
    // A seventh of the height, but no wider than the usual outline: a bar 48 high asks for 7.
    const float rim = std::min(std::round(height / 7), shapes::kOutline);

    const auto fill =
        Picture(root, "Fill", {.size = -2 * rim}, shapes::Bead(std::floor(height / 2 - rim)), {.color = options.color});
    fill->fill = ui::Fill::FromLeft;
    fill->SetFillAmount(options.amount);
    const float textSize = std::max(height * 0.72f, font::Small);
    return {root, fill, Label(root, "Label", {.height = textSize * 1.5f}, {.text = options.text, .size = textSize})};
}

PillParts Pill(SceneObject& parent, std::string name, const Box& box, const PillOptions& options) {
    SceneObject& root = Group(parent, std::move(name), box.Or(280, 80));
    const float height = SizeOf(root).y;
    const float iconRoom = options.icon.empty() ? 0 : height * 0.8f;

    PillParts parts{.root = root, .image = MakeCapsule(root, options.color)};
    parts.label =
        Label(root, "Label", {.x = iconRoom / 2, .width = -iconRoom - height * 0.5f},
              {.text = options.text, .size = std::max(height * 0.56f, font::Small), .color = options.textColor});
    if (iconRoom > 0)
        parts.icon =
            Picture(root, "Icon", {.x = height * 0.42f, .size = height * 1.14f, .anchor = anchor::Left}, options.icon);
    return parts;
}

PillParts Badge(SceneObject& parent, std::string name, const Box& box, const BadgeOptions& options) {
    SceneObject& root = Group(parent, std::move(name), box.Or(60, 60));
    const float textSize = std::max(SizeOf(root).y * 0.6f, font::Small);
    return {.root = root,
            .image = MakeCapsule(root, options.color),
            .label = Label(root, "Label", {.width = -6}, {.text = options.text, .size = textSize})};
}

RowParts Row(SceneObject& parent, std::string name, const Box& box, const RowOptions& options) {
    constexpr float kGap = 16, kValueWidth = 190, kLift = shapes::kLip / 2;
    SceneObject& root = Group(parent, std::move(name), box.Or(860, 112));
    const Color color = options.highlighted ? palette::Gold : Color::Hex(0x4459a8);
    RowParts parts{
        .root = root,
        .image = MakePanel(root, {.color = color, .radius = 28, .edge = Edge::Raised, .catchesHits = false})};

    // The height of the key above its lip. Each cell is raised by half a lip to sit in the middle
    // of it.
    const float face = SizeOf(root).y - shapes::kLip;
    float left = kGap;
    // Hands out cells from left to right, so the order of calls is the order on the row, and a
    // picture left out leaves no gap. A rank 90 wide is centred at 16 + 45 = 61, and the next cell
    // starts at 122.
    const auto next = [&](float width) {
        const float x = std::exchange(left, left + width + kGap) + width / 2;
        return Box{.x = x, .y = kLift, .width = width, .height = face, .anchor = anchor::Left};
    };
    parts.rank = Label(root, "Rank", next(options.rankWidth), {.text = options.rank, .size = 50});
    if (!options.avatar.empty()) parts.avatar = Picture(root, "Avatar", next(face - 14), options.avatar);
    if (!options.flag.empty()) parts.flag = Picture(root, "Flag", next(face * 0.72f), options.flag);
    // The name takes what the value and three gaps leave over. It is kept at 1 or more, because a
    // width of 0 or less would make the label follow the row's width.
    parts.name = Label(root, "Name", next(std::max(SizeOf(root).x - left - kValueWidth - 3 * kGap, 1.0f)),
                       {.text = options.name, .size = 46, .align = anchor::Left});
    parts.value = Label(root, "Value", next(kValueWidth), {.text = options.value, .align = anchor::Right});
    return parts;
}

GaugeParts Gauge(SceneObject& parent, std::string name, const Box& box) {
    const auto face = Picture(parent, std::move(name), box.Or(220, 220), "gauge/face");
    SceneObject& root = face->Object();
    const float size = SizeOf(root).y;

    const auto fill = Picture(root, "Fill", {}, "gauge/ring", {.color = palette::Gold});
    fill->fill = ui::Fill::Radial;
    // The sweep runs from -150 to 150 degrees, even on both sides of 0, and leaves 60 degrees of
    // the ring open.
    fill->fillStartDegrees = -150;
    fill->fillSweepDegrees = 300;
    fill->SetFillAmount(0);
    return {root, face, fill, Label(root, "Label", {.size = size * 0.56f}, {.text = "0", .size = size * 0.3f})};
}

}  // namespace content::widgets
