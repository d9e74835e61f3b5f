/*
 * Builds buttons, tabs and the on/off switch. A button with a key is made in three steps:
 * BlankButton makes the key and its face, PlaceIcon adds the icon and returns the room left over,
 * and PlaceWords fits the caption and label into that room. The named kinds fill in what the
 * caller left open and pass on to Button or IconButton. Sizes are worked out once from the placed
 * rectangle, so a button resized later keeps its old proportions.
 */
#include "content/widgets/Buttons.h"

#include "content/sprites/Shapes.h"
#include "core/components/SwitchToggle.h"

namespace content::widgets {
namespace {

constexpr float kRadius = 34;
constexpr float kSmallestTouch = 96;
constexpr Color kDisabledGrey = Color::Hex(0x8c9cbc);

/// The key with nothing on its face.
ButtonParts BlankButton(SceneObject& parent, std::string name, const Box& box, Color color,
                        const ButtonOptions& options) {
    SceneObject& root = Group(parent, std::move(name), box);
    const Vec2 size = SizeOf(root);
    // The corners take 27% of the height, from 14 up to 34: a height of 110 gives 29, while the
    // usual 140 would give 37 and is held to 34.
    const float radius = std::clamp(std::floor(size.y * 0.27f), 14.0f, kRadius);

    KitButton::Look look{.raised = shapes::Key(radius), .pressed = shapes::PressedKey(radius)};
    look.key = root.Add<ui::Image>(look.raised, options.color.value_or(color));
    // Small keys get a wider touch area: a key 60 high gets a margin of 18 on each side, which
    // makes 96. From 96 up the margin is 0.
    look.key->hitMargin = std::max(0.0f, (kSmallestTouch - std::min(size.x, size.y)) / 2);
    if (options.greysOut) {
        // The grey copy has the key's own shape and is added before the face, so it covers the key
        // but not the words. It starts hidden.
        look.grey = Picture(root, "Grey", {}, look.raised, {.color = kDisabledGrey})->Object();
        look.grey->SetActive(false);
    }

    constexpr float kRim = 2 * shapes::kOutline;
    // Leaves the outline free on all sides and the lip free at the bottom. The height loses both,
    // and moving up by half a lip puts the whole of that extra gap below.
    SceneObject& face = Group(root, "Face", {.y = shapes::kLip / 2, .width = -kRim, .height = -kRim - shapes::kLip});
    look.face = face.Add<ui::CanvasGroup>();
    const float sheenHeight = std::min(SizeOf(face).y * 0.46f, 60.0f);
    // Hangs from the top of the face: going down by 5 and half its own height leaves its upper
    // edge 5 below the face's.
    Picture(face, "Sheen", {.y = -5 - sheenHeight / 2, .width = -12, .height = sheenHeight, .anchor = anchor::Top},
            shapes::Sheen(std::floor(std::min(radius - 11, sheenHeight / 2))));

    return {.root = root, .button = root.Add<KitButton>(look, options.silent), .image = look.key, .face = face};
}

/// Adds the icon and returns the room that it leaves for words.
Box PlaceIcon(ButtonParts& parts, const ButtonOptions& options) {
    constexpr float kMargin = 14;
    const Vec2 face = SizeOf(parts.face);
    if (options.icon.empty()) return {.width = -2 * kMargin, .height = face.y};
    if (options.stacked) {
        // On a face 100 high, the icon is 62 high and centred 16 above the middle, and the words
        // get a band 42 high centred 30 below it.
        parts.icon = Picture(parts.face, "Icon", {.y = face.y * 0.16f, .size = face.y * 0.62f}, options.icon);
        return {.y = -face.y * 0.3f, .width = -kMargin, .height = face.y * 0.42f};
    }
    const float size = std::min(face.y * 0.84f, face.x * 0.28f);
    // Wide faces move the icon in from the edge. On a face of 400 by 120, `size` is 100.8 and
    // `left` is (400 - 300) * 0.2 = 20; narrow ones keep at least 9.8.
    const float left = std::max(kMargin * 0.7f, (face.x - 2.5f * face.y) * 0.2f);
    parts.icon =
        Picture(parts.face, "Icon", {.x = left + size / 2, .size = size, .anchor = anchor::Left}, options.icon);
    // The room begins 4 past the icon and ends `left` + 4 before the right edge. With the 400 by
    // 120 face above, that is 251.2 wide.
    return {.x = size / 2, .width = -size - 2 * left - 8, .height = face.y};
}

void PlaceWords(ButtonParts& parts, Box room, const ButtonOptions& options) {
    if (!options.caption.empty()) {
        // Copied before `room` changes, because both lines of text are measured from the full
        // room. At 100 high, the caption is 40 high and centred 27 up, and the label is 70 high
        // and centred 17 down.
        Box above = room;
        above.y += room.height * 0.27f;
        above.height *= 0.4f;
        parts.caption = Label(parts.face, "Caption", above, {.text = options.caption, .size = font::Small});
        // This has to come before the height shrinks, since the shift is a share of the full
        // height.
        room.y -= room.height * 0.17f;
        room.height *= 0.7f;
    }
    // A room 100 high suits a text size of 60. The limits of 30 and 68 are reached at heights of
    // 25 and 120.
    const float suited = std::clamp(room.height * 0.4f + 20, font::Small, 68.0f);
    parts.label = Label(parts.face, "Label", room,
                        {.text = options.text, .size = options.textSize > 0 ? options.textSize : suited});
}

// An empty text or icon counts as not given, so a caller can replace a default but can't remove it
// by passing an empty string.
ButtonOptions WithDefaults(ButtonOptions options, std::string text, std::string icon, Color color) {
    if (options.text.empty()) options.text = std::move(text);
    if (options.icon.empty()) options.icon = std::move(icon);
    options.color = options.color.value_or(color);
    return options;
}

}  // namespace

ButtonParts Button(SceneObject& parent, std::string name, const Box& box, const ButtonOptions& options) {
    ButtonParts parts = BlankButton(parent, std::move(name), box.Or(440, 140), palette::Green, options);
    // PlaceIcon runs first, as its result is the room that PlaceWords divides.
    PlaceWords(parts, PlaceIcon(parts, options), options);
    return parts;
}

ButtonParts IconButton(SceneObject& parent, std::string name, const Box& box, const ButtonOptions& options) {
    ButtonParts parts = BlankButton(parent, std::move(name), box.Or(110, 110), palette::Slate, options);
    const Vec2 face = SizeOf(parts.face);
    parts.icon = Picture(parts.face, "Icon", {.size = std::min(face.x, face.y) * 0.82f}, options.icon);
    return parts;
}

ButtonParts CloseButton(SceneObject& parent, const Box& box) {
    return IconButton(parent, "Close", box, {.icon = "icons/close", .color = palette::Red});
}

ButtonParts PriceButton(SceneObject& parent, std::string name, const Box& box, ButtonOptions options) {
    return Button(parent, std::move(name), box, WithDefaults(std::move(options), "0", "icons/coin", palette::Green));
}

ButtonParts AdvertButton(SceneObject& parent, std::string name, const Box& box, ButtonOptions options) {
    return Button(parent, std::move(name), box,
                  WithDefaults(std::move(options), "FREE", "icons/advert", palette::Violet));
}

ButtonParts SkipItButton(SceneObject& parent, std::string name, const Box& box, ButtonOptions options) {
    return Button(parent, std::move(name), box,
                  WithDefaults(std::move(options), "SKIP", "icons/skip_it", palette::Pink));
}

ButtonParts TextButton(SceneObject& parent, std::string name, const Box& box, std::string text) {
    SceneObject& root = Group(parent, std::move(name), box.Or(440, kSmallestTouch));
    // The clear image shows nothing but takes the place of the key, both in the button's look and
    // in the returned parts.
    const auto target = root.Add<ui::Image>(nullptr, kClear);
    SceneObject& face = Group(root, "Face");
    return {.root = root,
            .button = root.Add<KitButton>(KitButton::Look{.key = target, .face = face.Add<ui::CanvasGroup>()}, false),
            .image = target,
            .face = face,
            .label = Label(face, "Label", {}, {.text = std::move(text), .color = palette::Mist})};
}

ButtonParts Tab(SceneObject& parent, std::string name, const Box& box, ButtonOptions options) {
    // A fixed size keeps the words on tabs from following each tab's height.
    if (options.textSize == 0) options.textSize = 48;
    return Button(parent, std::move(name), box.Or(330, 120), WithDefaults(std::move(options), "", "", kTabIdle));
}

Ref<ui::Button> MakeButton(SceneObject& object, bool silent) {
    return object.Add<KitButton>(KitButton::Look{}, silent);
}

SwitchParts Switch(SceneObject& parent, std::string name, const Box& box) {
    SceneObject& root = Group(parent, std::move(name), box.Or(190, kSmallestTouch));
    const Vec2 size = SizeOf(root);
    const auto background = Panel(root, "Background", {}, {.color = palette::Navy, .radius = size.y});
    // The handle starts at the left end, which is off. At 190 by 96 it is 82 across with its
    // centre at -47, which leaves 7 between it and the edge. The radius is more than fits, so it
    // is cut down to a disc.
    const auto handle = Panel(background->Object(), "Handle", {.x = (size.y - size.x) / 2, .size = size.y - 14},
                              {.color = palette::Steel, .radius = size.y});
    const auto toggle = root.Add<ui::Toggle>();
    // Its creation step, which runs at once on an active object, reads the handle.
    root.SetActive(false);
    const auto slide = root.Add<core::SwitchToggle>();
    slide->uiHandleRectTransform = handle->GetRect();
    slide->backgroundActiveColor = palette::Green;
    slide->handleActiveColor = palette::White;
    toggle->onValueChanged.Add(slide, &core::SwitchToggle::OnSwitch);
    // The creation step can run now that the handle and colours are set. Further setup of `slide`
    // belongs above this line.
    root.SetActive(true);
    return {root, toggle, background, handle};
}

}  // namespace content::widgets
