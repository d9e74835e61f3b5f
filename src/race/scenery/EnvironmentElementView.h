#pragma once

#include "race/scenery/EnvironmentPieceView.h"

namespace race {

/// A place beside the track that the theme fills with one of its pieces.
class EnvironmentElementView : public Component {
public:
    /// The id of the pieces that fit here.
    std::string id;
    Ref<SceneObject> _viewObject;
    Ref<SceneObject> _blockOutObject;

    /// Takes the place of any piece that was here.
    void ShowPiece(EnvironmentPieceView& piece);
    void ShowBlockOut();
    void Hide();

private:
    Ref<EnvironmentPieceView> _attachedPiece;
};

}  // namespace race
