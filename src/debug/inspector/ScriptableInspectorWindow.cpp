/*
 * Shows one of two views, depending on whether there are assets to inspect. Both are hidden at
 * creation and on closing, so Open only has to switch one on.
 */
#include "debug/inspector/ScriptableInspectorWindow.h"

namespace debug {

void ScriptableInspectorWindow::Open() {
    WindowActivator::Open();
    (_config->configs.empty() ? _emptyViewObject : _scrollViewObject)->SetActive(true);
}

void ScriptableInspectorWindow::Close() {
    WindowActivator::Close();
    HideViews();
}

void ScriptableInspectorWindow::HideViews() {
    _scrollViewObject->SetActive(false);
    _emptyViewObject->SetActive(false);
}

}  // namespace debug
