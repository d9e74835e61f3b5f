/*
 * Builds a second race button that rates the coming race, with a pop-up that can ask before it
 * starts. A press goes to CheckRaceDificultyBeforeRace; the pop-up's RACE key closes the question
 * and calls StartRace on the same button. Button and pop-up therefore refer to each other, and the
 * button has to be made first. The returned opener slides the button out and back by turns.
 */
#include "content/scenes/legacy/leftovers/LeftoverPieces.h"
#include "content/scenes/main/popups/PopUpKit.h"
#include "content/sprites/Shapes.h"
#include "content/widgets/Widgets.h"
#include "legacy/board/RaceButtonComponent.h"
#include "legacy/board/RaceDifficultyPopUp.h"
#include "merge/board/MergeGame.h"

namespace content::leftovers {
namespace {

using namespace widgets;
using legacy::RaceButtonComponent;
using legacy::RaceDifficultyPopUp;

void GiveRatings(RaceButtonComponent& button) {
    button._minRaceUpgrades = std::make_shared<core::IntListSO>();
    button._minRaceUpgrades->intList = {2, 2, 2, 3, 2, 2, 2, 3, 2, 2, 3, 3, 2, 3, 3, 3, 3, 3, 3, 4};

    button._raceDifficultyTexts = std::make_shared<core::StringListSO>();
    button._raceDifficultyTexts->STRList = {"EASY", "CHALLENGING", "IMPOSSIBLE"};
    button._raceDifficultySprites = std::make_shared<core::SpriteListSO>();
    button._raceDifficultyColors = std::make_shared<core::ColorListSO>();
    // Colours and sprites are pushed in the order of the texts above, so one index picks all
    // three: 0 is EASY in green, 1 CHALLENGING in orange, 2 IMPOSSIBLE in red. A new rating needs
    // an entry in each list.
    for (const Color color : {palette::Green, palette::Orange, palette::Red}) {
        button._raceDifficultySprites->SPRList.push_back(shapes::Key(34, color));
        button._raceDifficultyColors->CLRList.push_back(palette::Lighter(color, 0.85f));
    }
}

Ref<RaceDifficultyPopUp> AddQuestion(MainScene& scene, Ref<RaceButtonComponent> button) {
    const PrizeCard card = AddPrizeCard(*scene.popUps, "RaceDifficulty_PopUp",
                                        {.title = "HARD RACE",
                                         .sprite = "icons/warning",
                                         .heading = "RACE ANYWAY?",
                                         .explanation = "Merge a few more parts for a better chance."});
    const auto popUp = card.frame.root.Add<RaceDifficultyPopUp>();
    popUp->_raceQuestionPanel = card.frame.root;
    card.frame.close->onClick.Add(popUp, &RaceDifficultyPopUp::CloseQuestionRacePopup);

    const auto race = Button(card.frame.footer, "Race", {}, {.text = "RACE"}).button;
    // RACE has two handlers, one to put the question away and one to start the race. The close key
    // has just the first, so a player who backs out starts nothing.
    race->onClick.Add(popUp, &RaceDifficultyPopUp::CloseQuestionRacePopup);
    race->onClick.Add(button, &RaceButtonComponent::StartRace);
    // The merge game and, through the return value, the button both hold this same pop-up.
    scene.mergeGame->RaceDifficulty_PopUp = popUp;
    return popUp;
}

}  // namespace

Opener AddRaceButton(MainScene& scene) {
    SceneObject& root = Group(*scene.hud, "RatedRaceButton",
                              {.x = -164, .y = 1470, .width = 272, .height = 128, .anchor = anchor::BottomRight});
    const auto button = root.Add<RaceButtonComponent>();
    GiveRatings(*button);
    button->_raceButtonImage = root.Add<ui::Image>();
    button->_raceButton = MakeButton(root);
    button->_raceButton->onClick.Add(button, &RaceButtonComponent::CheckRaceDificultyBeforeRace);
    button->raceButtonTxt = Label(root, "Rating", {.y = 24, .width = -36, .height = 56});
    button->raceButtonFill = Bar(root, "Readiness", {.y = -24, .width = 224, .height = 28}).fill;
    button->_raceExclamationMark = Badge(root, "Exclamation", {.x = -12, .y = -8, .anchor = anchor::TopRight}).root;
    button->raceButtonTutorial = Hand(root, "Hint", {.x = -20, .y = -30, .size = 150});
    // Hidden at first; the button component holds the hand and can bring it out.
    button->raceButtonTutorial->SetActive(false);
    // Closes the circle: the pop-up was given the button for its RACE key, and the button now gets
    // the pop-up to open.
    button->_raceDifficultyPopUp = AddQuestion(scene, button);

    // The flag is shared because an Opener can be copied, and all copies must agree on where the
    // button stands. It starts false, so the first call turns it true and slides the button out,
    // and the second brings it back.
    return [button, isOut = std::make_shared<bool>(false)] {
        *isOut = !*isOut;
        *isOut ? button->CloseRaceButton() : button->OpenRaceButton();
    };
}

}  // namespace content::leftovers
