/*
 * Assembles the tutorial from its workshop, board, goal strip and hints, and ties them together
 * with one event. When the strip reports the goal reached, the car drives out and the title
 * cheers. The order of the calls follows what each part needs: the strip takes the board's game,
 * and the hints take the board, the strip and the controller.
 */
#include "content/scenes/tutorial/TutorialScene.h"

#include "content/scenes/main/MainLayout.h"
#include "content/scenes/tutorial/GoalStrip.h"
#include "content/scenes/tutorial/TutorialBoard.h"
#include "content/scenes/tutorial/TutorialHints.h"
#include "content/scenes/tutorial/TutorialWorkshop.h"
#include "content/templates/Feedback.h"
#include "content/templates/ScreenParticles.h"
#include "engine/tween/Tween.h"
#include "tutorial/TuttorialController.h"

namespace content {
namespace {

using namespace widgets;

/// Says what all this is for, and cheers when it is done.
void AddTitle(SceneObject& screen, GoalStrip& goal) {
    const HeaderParts title = Header(screen, "Title", {.y = -130, .anchor = anchor::Top}, {.text = "BUILD YOUR CAR"});
    goal.onReached.Add(title.root, [title] {
        title.label->SetText("LET'S ROLL!");
        tween::PunchScale(title.root, Vec3(0.25f), 0.5f, 6);
        // One burst on each side, 280 units left and right of the title's own origin.
        for (const float x : {-280.0f, 280.0f})
            title.root.AddChild("Confetti", {x, -160, 0}).Add<ParticleSystem>(screen_particles::Confetti(40));
    });
}

}  // namespace

void BuildTutorialScene() {
    const TutorialWorkshop workshop = AddTutorialWorkshop();
    SceneObject& screen = Screen("TutorialScreen", main_layout::order::Deck);
    const TutorialBoard board = AddTutorialBoard(screen);

    const auto goal = AddGoalStrip(screen, board.game);
    goal->onReached.Add(workshop.driveOut);
    AddTitle(screen, *goal);

    const auto controller = SceneObject::Create("TutorialController").Add<tutorial::TuttorialController>();
    // The same door the workshop built, so the controller works on the one the car leaves through.
    controller->garajKapisi = workshop.door;
    AddTutorialHints(screen, board, goal->Object(), *controller);
    AddFeedback();
}

}  // namespace content
