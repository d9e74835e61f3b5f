#pragma once

#include "engine/tween/Tween.h"
#include "legacy/Prelude.h"

namespace legacy {

/// Asks whether to enter a race that the car is too weak for.
class RaceDifficultyPopUp : public Component {
public:
    Ref<SceneObject> _raceQuestionPanel;

    void ShowPopUp() {
        _raceQuestionPanel->SetActive(true);
        _raceQuestionPanel->SetLocalScale(0);
        tween::Scale(_raceQuestionPanel, 1, 0.3f);
    }

    void CloseQuestionRacePopup() { _raceQuestionPanel->SetActive(false); }
};

}  // namespace legacy
