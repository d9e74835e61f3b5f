/*
 * Serves one text request at a time. Initialize replaces the text, callback, limit and title of
 * the previous request and shows the dialog; Save checks the text, hands it to the callback and
 * closes the dialog only if that returns normally.
 */
#include "debug/saves/PermanentSaveSlotNameUIView.h"

#include "engine/ui/text/Utf8.h"

namespace debug {

void PermanentSaveSlotNameUIView::OnCreate() {
    // Kept because Initialize overwrites the label, and a request without a title needs the
    // original back.
    _defaultTitle = titleView->Text();
}

void PermanentSaveSlotNameUIView::Initialize(const std::string& defaultName, Callback onClick, int maxNameLenght,
                                             const std::optional<std::string>& title) {
    inputField->SetText(defaultName);
    OnSaveClick = std::move(onClick);
    _maxNameLenght = maxNameLenght;
    errorView->Object().SetActive(false);
    Object().SetActive(true);
    titleView->SetText(title.value_or(_defaultTitle));
}

void PermanentSaveSlotNameUIView::Save() {
    const std::string text = inputField->Text();
    // Length is counted in decoded characters, not bytes: 20 accented letters of two bytes each
    // fit a limit of 20.
    if (text.empty() || Count(ui::DecodeUtf8(text)) > _maxNameLenght)
        return ShowError(
            fmt::format("Save name cannot be empty or cannot has more than {0} characters.", _maxNameLenght));

    try {
        OnSaveClick(text);
    } catch (const Error& refusal) {
        return ShowError(refusal.what());
    }
    Object().SetActive(false);
}

void PermanentSaveSlotNameUIView::ShowError(std::string message) {
    errorView->SetText(std::move(message));
    errorView->Object().SetActive(true);
}

}  // namespace debug
