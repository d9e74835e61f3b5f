#include "sdk/local/AdvertCard.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "sdk/QVKBanners.h"

namespace sdk {
namespace {

using ui::Placement;
namespace anchor = ui::anchor;

// Adverts are not part of the game, so they lie over all of its canvases and keep to colours of their own.
constexpr int kBannerOrder = 30000;
// One above the banner, so an open card covers the strip as well.
constexpr int kCardOrder = 30001;
constexpr Color kBackground = Color::Hex(0x11152b);
constexpr Color kSurface = Color::Hex(0x232b52);
constexpr Color kQuietText = Color::Hex(0x8f9bcc);
constexpr Color kAccent = Color::Hex(0x9b5cff);

// The root survives scene loads, so it stays on screen until its owner hides or destroys it.
SceneObject& NewCanvas(std::string name, int order) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.KeepAcrossLoads();
    root.Add<ui::Canvas>(order);
    return root;
}

// `y` is measured from the parent's centre and grows upwards, so on the card the title at 140
// stands above the hint at -100.
Placement Row(float y, float width, float height) {
    return Placement::At(anchor::Center, {0, y}, {width, height});
}

// The shape is white so that `color` sets its tint. The borders match the corner radius of 32,
// which leaves 72 - 2 * 32 = 8 units of middle between the corners.
Ref<ui::Image> AddRounded(SceneObject& parent, std::string name, const Placement& placement, Color color) {
    const SpritePtr rounded = Sprite::FromSvg("adverts/rounded", [] {
        return R"(<svg width="72" height="72" data-borders="32"><rect width="72" height="72" rx="32" fill="#fff"/></svg>)";
    });
    return ui::AddRect(parent, std::move(name), placement).Add<ui::Image>(rounded, color);
}

void AddText(SceneObject& parent, std::string name, const Placement& placement, std::string text, float size,
             Color color) {
    ui::TextStyle style;
    style.size = size;
    ui::AddRect(parent, std::move(name), placement).Add<ui::Label>(std::move(text), style, color);
}

}  // namespace

Ref<AdvertCard> AdvertCard::Open(AdvertFormat format) {
    const bool isRewarded = format == AdvertFormat::Rewarded;
    SceneObject& root = NewCanvas("AdvertCard", kCardOrder);
    const Ref<AdvertCard> card = root.Add<AdvertCard>();
    // Captures the reference by value, because the tap comes long after `Open` has returned.
    const auto dismissOnTap = [card](SceneObject& object) {
        object.Add<ui::Button>()->onClick.Add(card, [card] { card->_isDismissed = true; });
    };

    ui::AddRect(root, "Background").Add<ui::Image>(nullptr, kBackground);
    SceneObject& face = AddRounded(root, "Face", Row(0, 880, 560), kSurface)->Object();
    AddText(face, "Title", Row(140, 760, 130), "ADVERT", 120, kWhite);
    AddText(face, "Note", Row(20, 760, 70), "This is a placeholder", 52, kQuietText);
    // The hint sits 50 higher on a rewarded card, to leave room for the bar at -190.
    AddText(face, "Hint", Row(isRewarded ? -100 : -150, 760, 60),
            isRewarded ? "Your reward is on its way" : "Tap anywhere to continue", 44, kWhite);

    SceneObject& close =
        AddRounded(root, "Close", Placement::At(anchor::TopRight, {-100, -100}, {120, 120}), kSurface)->Object();
    AddText(close, "Mark", Placement::Stretch(), "X", 60, kWhite);
    dismissOnTap(close);

    // Only the cross closes a rewarded card, so a stray tap elsewhere can't forfeit the reward.
    // Other cards close on a tap anywhere.
    if (isRewarded) {
        SceneObject& track = AddRounded(face, "Track", Row(-190, 700, 40), kBackground)->Object();
        card->_progress = AddRounded(track, "Progress", Placement::Stretch(), kAccent);
        card->_progress->fill = ui::Fill::FromLeft;
        card->SetProgress(0);
    } else {
        dismissOnTap(root);
    }
    return card;
}

// A card that isn't rewarded has no bar, so the call does nothing there and callers needn't check
// the format.
void AdvertCard::SetProgress(float watched) {
    if (_progress) _progress->SetFillAmount(watched);
}

Ref<SceneObject> OpenAdvertBanner() {
    SceneObject& root = NewCanvas("AdvertBanner", kBannerOrder);
    SceneObject& strip = ui::AddRect(
        root, "Strip", Placement::At(anchor::Bottom, {}, {kScreenWidth, QVKBanners::kHeight}, anchor::Bottom));
    // The image takes no taps, so they aren't kept from the game that it is drawn over.
    strip.Add<ui::Image>(nullptr, kBackground)->catchesHits = false;
    AddText(strip, "Note", Placement::Stretch(), "advert placeholder", 30, kQuietText);
    return root;
}

}  // namespace sdk
