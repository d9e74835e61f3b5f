/*
 * Builds the rows under one parent, asset by asset: a title, then a row for each supported field,
 * or a label when there is none.
 */
#include "debug/inspector/ScriptableInspectorList.h"

namespace debug {

void ScriptableInspectorList::OnStart() {
    for (const ConfigAssetPtr& asset : _config->configs) DrawFields(asset);
}

void ScriptableInspectorList::DrawFields(const ConfigAssetPtr& asset) {
    _config->titleLabelTemplate.Instantiate(_transformCached)->SetUp(asset->Name());

    const std::vector<Field> fields = _config->SupportedFields(*asset);
    for (const Field& field : fields) {
        const Type& type = field.value.GetType();
        // Template, label and colour are all chosen by the field's type, so a type that
        // SupportedFields lets through needs an answer from each of the three.
        const auto widget = _config->GetWidgetTemplateForType(type).Instantiate(_transformCached);
        widget->Object().SetName(asset->Name() + "." + field.name);
        widget->SetUp(field, asset, _config->GetLabelForType(type), _config->GetColorForType(type));
    }
    if (fields.empty()) _config->missingFieldsLabelTemplate.Instantiate(_transformCached);
}

}  // namespace debug
