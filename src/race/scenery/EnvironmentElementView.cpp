/*
 * Switches an element between its attached piece, its block-out shape and nothing. Each method
 * sets both objects, so no earlier state lingers; a hidden piece stays attached until another
 * replaces it.
 */
#include "race/scenery/EnvironmentElementView.h"

namespace race {

void EnvironmentElementView::ShowPiece(EnvironmentPieceView& piece) {
    if (_attachedPiece) _attachedPiece->Object().DestroyImmediately();
    _attachedPiece = piece;
    piece.Object().SetParent(_viewObject, Keep::Local);
    _viewObject->SetActive(true);
    _blockOutObject->SetActive(false);
}

void EnvironmentElementView::ShowBlockOut() {
    _viewObject->SetActive(false);
    _blockOutObject->SetActive(true);
}

void EnvironmentElementView::Hide() {
    _viewObject->SetActive(false);
    _blockOutObject->SetActive(false);
}

}  // namespace race
