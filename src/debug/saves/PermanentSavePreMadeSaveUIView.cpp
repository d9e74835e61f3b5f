/*
 * Shows a save's name and passes load clicks on to the stored callback. It is looked up at click
 * time, so Initialize may replace it later.
 */
#include "debug/saves/PermanentSavePreMadeSaveUIView.h"

namespace debug {

void PermanentSavePreMadeSaveUIView::OnCreate() {
    renameButton->Object().SetActive(false);
    loadButton->onClick.Add(this, [this] { _onLoadClick(); });
}

void PermanentSavePreMadeSaveUIView::Initialize(std::string saveName, std::function<void()> onLoadClick) {
    saveNameView->SetText(std::move(saveName));
    _onLoadClick = std::move(onLoadClick);
}

}  // namespace debug
