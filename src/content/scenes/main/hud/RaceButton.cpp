/*
 * Builds the race button: a single key that carries a locked and an unlocked face, with a banner
 * for the top rival, banners for the difficulty and two glows. The faces and banners start hidden,
 * and NewRaceButtonComponent receives references to switch them. Showing a coloured face also
 * tints the shared key through KeyColor. A click goes to the component, whose onLaunch event is
 * joined to the opening of the race scene.
 */
#include "content/scenes/main/hud/RaceButton.h"

#include "content/sprites/Shapes.h"
#include "content/templates/ScreenParticles.h"
#include "content/widgets/Widgets.h"
#include "engine/config/Configs.h"

#include "race/flow/RaceInitializerNorvale.h"

namespace content {
namespace {

using namespace widgets;
using merge::NewRaceButtonComponent;

struct DifficultyLook {
    const char* name;
    Color color;
    /// Empty for no banner.
    std::string_view banner;
};

// The order matters: a row's place here is its index in both `difficultyButtons` and
// `difficultyBanners`, so Normal is 0, Hard 1 and Extreme 2.
constexpr DifficultyLook kDifficulties[] = {
    {"Normal", palette::Green, ""},
    {"Hard", palette::Orange, "HARD"},
    {"Extreme", palette::Red, "EXTREME"},
};

/// Gives the key its colour whenever this object is shown, so that all the faces share one key.
class KeyColor final : public Component {
public:
    KeyColor(Ref<ui::Image> key, Color color) : _key(key), _color(color) {}

private:
    // The face shown last decides the colour. Hiding a face does not bring back the colour from
    // before.
    void OnEnable() override { _key->SetColor(_color); }

    Ref<ui::Image> _key;
    Color _color;
};

SceneObject& AddFace(SceneObject& parent, std::string name, const ButtonParts& key, Color color) {
    SceneObject& face = Group(parent, std::move(name));
    // The face is hidden before KeyColor is added, so that building the faces does not tint the
    // key.
    face.SetActive(false);
    face.Add<KeyColor>(key.image, color);
    return face;
}

void AddTopRivalBanner(NewRaceButtonComponent& button) {
    constexpr float kSunkY = NewRaceButtonComponent::kBannerSunkY;
    SceneObject& slot =
        Group(button.Object(), "TopRivalSlot", {.y = 16, .width = -28, .height = 80, .anchor = anchor::Top});
    SceneObject& banner = Group(slot, "TopRival", {.y = kSunkY});
    // Both backgrounds fill the banner and lie on top of each other, and neither is hidden here.
    // The texts come after them and so lie in front.
    button.topRivalYellowBG = Panel(banner, "Weaker", {}, {.color = palette::Gold, .radius = 22})->Object();
    button.topRivalGreenBG = Panel(banner, "Matched", {}, {.color = palette::Green, .radius = 22})->Object();
    Label(banner, "Caption", {.x = -54, .y = 9, .width = 186, .height = 46},
          {.text = "TOP RIVAL", .size = font::Small});
    button.topRivalTxt = Label(banner, "Level", {.x = 94, .y = 9, .width = 104, .height = 46}, {.size = 34});
    button.topRivalParent = banner;
    banner.SetActive(false);
}

void AddLockedFace(NewRaceButtonComponent& button, const ButtonParts& key) {
    SceneObject& face = AddFace(key.face, "Locked", key, palette::Steel);
    button.lockedButton = face;
    button.lockedRaceCounterTxt = Label(face, "Race", {.x = 44, .y = 26, .width = 210, .height = 46}, {.size = 36});
    button.unlockTxt =
        Label(face, "Level", {.x = 44, .y = -22, .width = 210, .height = 60}, {.size = 52, .color = palette::Gold});

    // The lock and its sparks share this box, so the sparks come from where the lock was.
    const Box lock{.x = -104, .size = 92};
    button.lockedImg = Picture(face, "Lock", lock, "icons/lock")->Object();
    ParticleSettings sparks = screen_particles::Stars(palette::Gold, 18);
    // The sparks wait until they are played, and do not go off when the button appears.
    sparks.playOnEnable = false;
    // They belong to the key's face and not to the locked one, so they can still be seen once the
    // locked face is hidden.
    button.lockedVfx = Group(key.face, "Sparks", lock).Add<ParticleSystem>(sparks);
}

void AddUnlockedFace(NewRaceButtonComponent& button, const ButtonParts& key) {
    // This face has no KeyColor. The key's colour comes from the difficulty faces inside it, which
    // are visible only while this one is.
    SceneObject& face = Group(key.face, "Unlocked");
    face.SetActive(false);
    button.unlockedButton = face;
    Picture(face, "Flag", {.x = -114, .size = 76}, "icons/race_flag");
    button.unlockedRaceCounterTxt = Label(face, "Race", {.x = 40, .width = 224}, {.size = font::Heading});

    for (const DifficultyLook& look : kDifficulties) {
        button.difficultyButtons.emplace_back(AddFace(face, look.name, key, look.color));
        // The banner hangs on the button's bottom edge, outside the key's faces, so hiding the
        // unlocked face does not hide it.
        SceneObject& banner = Group(button.Object(), look.name, {.width = 210, .height = 50, .anchor = anchor::Bottom});
        // Normal gets no pill, but its empty group still goes into the list. Without it Hard would
        // move to index 0 and no longer match its face.
        if (!look.banner.empty())
            Pill(banner, "Tag", {.width = 210, .height = 50},
                 {.text = std::string(look.banner), .icon = "icons/flame"});
        banner.SetActive(false);
        button.difficultyBanners.emplace_back(banner);
    }
}

}  // namespace

Ref<NewRaceButtonComponent> AddRaceButton(SceneObject& parent, std::string name, const Box& place) {
    const Box size{.width = kRaceButtonSize.x, .height = kRaceButtonSize.y};
    // White with no opacity: both glows are active from the start but cannot be seen until their
    // alpha is raised.
    const Color unlit = kWhite.WithAlpha(0);

    SceneObject& root = Group(parent, std::move(name), place.Or(size.width, size.height));
    const auto button = root.Add<NewRaceButtonComponent>();
    button->buttonConfig = Configs::Load<core::RaceButtonSO>("RaceButtons");

    button->glow2 =
        Picture(root, "Halo", {.width = 620, .height = 400}, "effects/glow", {.color = unlit, .stretch = true});
    // The order of these steps sets what covers what: the halo and the rival banner lie behind the
    // key, and the flash, added last, lies in front.
    AddTopRivalBanner(*button);
    const ButtonParts key = Button(root, "Key", size, {.greysOut = false, .silent = true});
    AddLockedFace(*button, key);
    AddUnlockedFace(*button, key);
    button->glow1 = Picture(root, "Flash", {}, shapes::Round(34), {.color = unlit});

    key.button->onClick.Add(button, &NewRaceButtonComponent::PushFirebaseEvent);
    key.button->onClick.Add(button, &NewRaceButtonComponent::OpenRace);
    // The click does not open the scene directly. The component decides in OpenRace, and the scene
    // is tied to its launch event.
    button->onLaunch.Add(race::RaceInitializerNorvale::OpenRaceScene);
    return button;
}

}  // namespace content
