/*
 * Builds the two pop-ups that present a new part: one for an unlocked part, and one for a rise in
 * the car's level. Each takes a frame from the pop-up kit, adds its component to the frame's root
 * and then fills in that component's handles to labels, pictures and buttons. Both show a prize,
 * an attribute line and a claim button, and both share the scene's one flying part. The level-up
 * pop-up also carries a strip with news of a race. Both are finally stored in `MergeGame`.
 */
#include "content/scenes/main/popups/PopUpPieces.h"

#include "content/scenes/main/hud/RaceButton.h"
#include "content/scenes/main/popups/AttributeInfo.h"
#include "content/scenes/main/popups/PopUpKit.h"
#include "content/widgets/Widgets.h"
#include "engine/config/Configs.h"
#include "merge/board/MergeGame.h"
#include "merge/effects/FlyingItemPanel.h"
#include "merge/popups/CarLevelUpPopUp.h"
#include "merge/popups/UnlockNewItem.h"

namespace content {
namespace {

using namespace widgets;
using merge::CarLevelUpPopUp;

SceneObject& AddInset(SceneObject& parent, std::string name, float y, float height) {
    return Panel(parent, std::move(name), {.y = y, .width = 700, .height = height},
                 {.color = kInset, .edge = Edge::None})
        ->Object();
}

/// The attribute's old and new value, beside the button that explains it. Returns the label.
Ref<ui::Label> AddAttributeLine(merge::PartPopUp& popUp, SceneObject& parent, float y) {
    // The `Info` hangs on the pop-up itself and is added after the frame, so its dimming and its
    // cards cover the whole pop-up and not just this line.
    const auto info = AddInfo(popUp.Object());
    info->isInUpgradePanel = true;
    popUp.infopanel = info;
    // All three cards are made, since the same pop-up serves every kind of part. They start
    // hidden, and `infoPanel` is not set here, unlike in `AddAttributeInfo`: the pop-up gets the
    // cards and has to choose one.
    popUp.maxSpeedAttributeInfo = AddInfoCard(*info, core::ItemType::Engine);
    popUp.handlingAttributeInfo = AddInfoCard(*info, core::ItemType::Tires);
    popUp.stabilityAttributeInfo = AddInfoCard(*info, core::ItemType::Body);

    SceneObject& line = AddInset(parent, "Attribute", y, 132);
    const auto mark = Picture(line, "InfoButton", {.x = -66, .size = 72, .anchor = anchor::Right}, "icons/info",
                              {.catchesHits = true});
    // The mark is small, so its tap area reaches beyond the picture.
    mark->hitMargin = 24;
    MakeButton(mark->Object())->onClick.Add(info, &merge::Info::ShowInfoPanek);
    return Label(line, "Values", {.width = 460, .height = -16}, {.size = 44});
}

void AddCarLevelLine(CarLevelUpPopUp& popUp, SceneObject& parent, float y) {
    SceneObject& line = AddInset(parent, "CarLevel", y, 116);
    popUp.oldCarLevel_TXT = Label(line, "Old", {.x = -190, .width = 240}, {.size = font::Heading});
    popUp.carLevelArrow_TXT =
        Picture(line, "Arrow", {.size = 70}, "icons/arrow_right", {.color = palette::Gold})->Object();
    popUp.newCarLevel_IMG = Group(line, "New", {.x = 190, .width = 240, .height = 84});
    const Box size{.width = 240, .height = 84};
    // The pop-up animates this group around `kCarLevelScale`, not 1. The badge sits in an inner
    // group with the inverse scale, so at that scale it measures the 240 by 84 given here. Adding
    // it straight to the outer group would resize it.
    SceneObject& badge = UndoScale(*popUp.newCarLevel_IMG, CarLevelUpPopUp::kCarLevelScale);
    popUp.newCarLevel_TXT = Pill(badge, "Badge", size, {.color = palette::Orange}).label;
}

/// A strip under the card, with the news of a race and a button for it.
void AddUnlockNotice(CarLevelUpPopUp& popUp, SceneObject& footer) {
    SceneObject& strip = Panel(footer, "UnlockNotice", {.y = -268, .width = 880, .height = 276},
                               {.color = palette::Cream, .radius = 52, .edge = Edge::Raised})
                             ->Object();
    popUp.unlockInfoContainer = strip;
    popUp.exclamationMark_IMG = Picture(strip, "Mark", {.x = -362, .y = 6, .size = 110}, "icons/exclamation")->Object();
    popUp.unlockInfo_TXT = Label(strip, "Text", {.x = -136, .y = 6, .width = 350, .height = 200},
                                 {.size = 54, .color = palette::Navy, .wrap = true, .plain = true});
    // The slot is only a point to hang the button on. The button has no offset of its own, so
    // moving the slot moves it.
    popUp.racebuttonParent = Group(strip, "RaceSlot", {.x = 232, .y = -16, .size = 1});
    popUp.raceButton = AddRaceButton(*popUp.racebuttonParent, "Race", {});
    popUp.raceButton->isInPanel = true;
}

// Builds the level-up pop-up. The card is moved before the stage's position is read, and the race
// strip goes into the footer, so it is animated together with it.
Ref<CarLevelUpPopUp> AddLevelUpPopUp(MainScene& scene) {
    const PopUpParts frame =
        PopUp(*scene.popUps, "CarLevelUp_PopUp", {.title = "CAR LEVEL UP!", .height = 1160, .closable = false});
    ui::RectTransform::Of(frame.card).SetAnchoredPosition({0, 50});
    const auto popUp = frame.root.Add<CarLevelUpPopUp>();
    popUp->raceButtonSO = Configs::Load<core::RaceButtonSO>("RaceButtons");
    popUp->FlyingItemPanel = scene.flyingPart;

    // The prize sits at 0 inside a group of its own, so that its rays, picture and shine can be
    // animated as one object.
    SceneObject& stage = Group(frame.body, "Stage", {.y = 210, .size = 400});
    const Prize prize = AddPrize(stage, 0, "parts/engine_1");
    popUp->itemImage = prize.picture;
    popUp->newItem_IMG = prize.picture->Object();
    popUp->itemShineEffect_IMG = prize.shine;
    // This copies the position once and doesn't follow the stage. Anything that moves the stage
    // must come before this line, or the part will take off from the old place.
    scene.flyingPart->startTransform->SetPosition(stage.Position());

    SceneObject& details = Group(frame.body, "Details", {.y = -220, .height = 400});
    popUp->newItemLevel_TXT = Label(details, "Part", {.y = 156, .height = 90}, {.size = 64});
    // Besides returning the label, this call sets the pop-up's `infopanel` and its three attribute
    // cards.
    popUp->attribute_TXT = AddAttributeLine(*popUp, details, 30);
    AddCarLevelLine(*popUp, details, -112);

    Button(frame.footer, "Claim", {}, {.text = "CLAIM"}).button->onClick.Add(popUp, &CarLevelUpPopUp::ClaimBtn);
    AddUnlockNotice(*popUp, frame.footer);
    AddConfetti(frame.card);

    // These are the objects that the pop-up animates, listed from the card to the footer. A new
    // section outside them needs an entry of its own here to take part.
    popUp->popUpAnimatedTransforms = {frame.card, frame.header, stage, details, frame.footer};
    popUp->animatedItemEase = PopEase();
    return popUp;
}

// Builds the pop-up of an unlocked part. The frame is given no title, because its title label
// becomes `NewItem_TXT`. The prize goes straight into the body, as this pop-up takes the rays and
// the shine as separate handles.
Ref<merge::UnlockNewItem> AddNewPartPopUp(MainScene& scene) {
    const PopUpParts frame = PopUp(*scene.popUps, "UnlockNewItem_PopUp", {.height = 1160, .closable = false});
    const auto popUp = frame.root.Add<merge::UnlockNewItem>();
    popUp->FlyingItemPanel = scene.flyingPart;
    popUp->NewItem_TXT = frame.title;

    const Prize prize = AddPrize(frame.body, 210, "parts/engine_1");
    popUp->itemImage = prize.picture;
    popUp->backgroundCircle_IMG = prize.rays;
    popUp->itemEffect_IMG = prize.shine;
    popUp->unlocked_TXT = Label(frame.body, "Heading", {.y = -50, .width = -60, .height = 100},
                                {.text = "UNLOCKED!", .size = font::Title, .color = palette::Gold})
                              ->Object();

    SceneObject& details = Group(frame.body, "Details", {.y = -260, .height = 280});
    // The container holds both the attribute line and the level line, so hiding it hides the two
    // together.
    popUp->levelContainer = details;
    popUp->attributeTxt = AddAttributeLine(*popUp, details, 70);
    SceneObject& line = AddInset(details, "Level", -72, 116);
    Label(line, "Caption", {.x = -190, .width = 240}, {.text = "LEVEL", .size = font::Heading});
    popUp->levelRight_TXT =
        Picture(line, "Arrow", {.size = 70}, "icons/arrow_right", {.color = palette::Gold})->Object();
    popUp->lvl = Label(line, "New", {.x = 190, .width = 240}, {.size = font::Heading, .color = palette::Mint});

    const ButtonParts claim = Button(frame.footer, "Claim", {}, {.text = "CLAIM"});
    claim.button->onClick.Add(popUp, &merge::UnlockNewItem::ClaimBtn);
    // The component keeps the button's whole object, while the tap is connected to the button on
    // it.
    popUp->claim_BTN = claim.root;
    return popUp;
}

}  // namespace

// The order of these calls decides which lies on top: the level-up pop-up is added later, and so
// covers the other when both are open. The scene's `mergeGame`, `popUps` and `flyingPart` must be
// set by now.
void AddPartPopUps(MainScene& scene) {
    scene.mergeGame->UnlockNewItem_PopUp = AddNewPartPopUp(scene);
    scene.mergeGame->CarLevelUp_PopUp = AddLevelUpPopUp(scene);
}

}  // namespace content
