/*
 * Builds a row for each pre-made save in the config and gives it a callback that loads that save.
 * A refused load becomes text in the error label, so the exception does not leave the click
 * handler.
 */
#include "debug/saves/PermanentSavePreMadeSaveController.h"

namespace debug {
namespace {

constexpr float kRowGap = 10;

}  // namespace

void PermanentSavePreMadeSaveController::OnCreate() {
    preMadeSaveButton->Object().SetActive(false);
    // With no holders no row sets a height, so the content stays at zero.
    context->SetSize({context->Width(), 0});
    for (const auto& holder : config->preMadeSaveHolders) AddRow(holder);
}

void PermanentSavePreMadeSaveController::AddNewSave() {
    AddRow(At(config->preMadeSaveHolders, Count(config->preMadeSaveHolders) - 1));
}

void PermanentSavePreMadeSaveController::AddRow(const std::shared_ptr<PermanentSavePreMadeSaveHolder>& holder) {
    if (!holder) return;
    const auto row = preMadeSaveTemplate.Instantiate(context->Object());
    row->Object().SetName(holder->Name());
    row->Initialize(holder->Name(), [this, holder] { Load(*holder); });

    // The newest row's height stands for all of them: a third row of height 50 makes the content 3
    // * (50 + 10) = 180 high.
    const float viewHeight = ui::RectTransform::Of(row->Object()).Height() + kRowGap;
    context->SetSize({context->Width(), viewHeight * static_cast<float>(++_preMadeSaveViewAmount)});
}

void PermanentSavePreMadeSaveController::Load(const PermanentSavePreMadeSaveHolder& holder) {
    try {
        config->LoadDataFromPreMadeHolder(holder);
    } catch (const Error& refusal) {
        errorView->SetText(fmt::format("{}: {}", holder.Name(), refusal.what()));
    }
}

}  // namespace debug
