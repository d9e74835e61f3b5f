/*
 * Maps each kind of car part to its row on the panel and keeps the rows and the car level text in
 * step with the saved items. RowOf is the one place that picks a row, and the other methods go
 * through it. Load fills the rows at once on start, while UpdateAttributes changes a row only
 * after a delay. The attractor reference carries state from EnableAttractor to CloseAttractor.
 */
#include "merge/board/CarAttributes.h"

#include "core/DataManager.h"
#include "engine/render/ParticleAttractor.h"
#include "engine/tween/Tween.h"

namespace merge {
namespace {

using core::ItemType;

constexpr int kMaxLevel = core::ItemData::kMaxLevel;
constexpr float kSparkFlightSeconds = 0.8f;

}  // namespace

const char* CarAttributes::StatName(ItemType type) {
    switch (type) {
        case ItemType::Body: return "STABILITY";
        case ItemType::Engine: return "MAX SPEED";
        case ItemType::Tires: return "HANDLING";
        case ItemType::None: break;
    }
    return "";
}

CarAttribute* CarAttributes::RowOf(ItemType type) {
    switch (type) {
        case ItemType::Body: return &stabilityAttribute;
        case ItemType::Engine: return &maxSpeedAttribute;
        case ItemType::Tires: return &handlingAttribute;
        case ItemType::None: break;
    }
    return nullptr;
}

void CarAttributes::Load() {
    for (const ItemType type : core::kPartTypes) {
        const int level = core::CurrentItems()->GetHighestItemLevelByType(type);
        // The row is used unchecked, so kPartTypes may hold only kinds for which RowOf returns
        // one.
        RowOf(type)->Load(level, kMaxLevel, partList->GetItemSpriteAtLevel(type, level));
    }
}

void CarAttributes::UpdateCarLevelTXT() {
    carLevel_TXT->SetText(fmt::format("Lv. {}", core::CurrentItems()->GetCarLevel()));
}

std::string CarAttributes::GetStatForPanel(ItemType partType, int level) {
    const CarAttribute* row = RowOf(partType);
    if (!row) return {};
    // For level 3 this pairs StatAt(2) with StatAt(3), the new value in colour.
    return fmt::format("{}:<br>{} <color=#7DFFB9>> {}", StatName(partType), row->StatAt(level - 1), row->StatAt(level));
}

void CarAttributes::UpdateAttributes(ItemType itemType, int partLevel) {
    UpdateCarLevelTXT();
    // The kind and the level are captured by value, but the row and sprite are looked up when the
    // delay ends.
    tween::After(this, kSparkFlightSeconds, [=, this] {
        if (const CarAttribute* row = RowOf(itemType))
            row->UpdateData(partLevel, kMaxLevel, partList->GetItemSpriteAtLevel(itemType, partLevel));
    });
}

Vec3 CarAttributes::GetAttributeImagePos(ItemType partType) {
    const CarAttribute* row = RowOf(partType);
    return row ? row->partImg->Object().Position() : Vec3{};
}

void CarAttributes::EnableAttractor(ItemType type) {
    const CarAttribute* row = RowOf(type);
    if (!row) return;
    attractor = row->parent->Get<ParticleAttractor>();
    attractor->SetEnabled(true);
}

void CarAttributes::CloseAttractor() {
    // Reaches just the last attractor enabled, so close one row's before enabling another's. It is
    // null until the first EnableAttractor.
    if (attractor) attractor->SetEnabled(false);
}

void CarAttributes::OnStart() {
    Load();
    UpdateCarLevelTXT();
}

}  // namespace merge
