#pragma once

#include "core/assets/PartListSO.h"
#include "core/base/MonoSingleton.h"
#include "core/records/ItemData.h"
#include "merge/board/CarAttribute.h"

namespace engine {
class ParticleAttractor;
}

namespace merge {

/// The panel over the board that shows the car's level and what each of its three parts gives it.
class CarAttributes : public core::MonoSingleton<CarAttributes> {
public:
    CarAttribute maxSpeedAttribute;   ///< from the engine
    CarAttribute handlingAttribute;   ///< from the tyres
    CarAttribute stabilityAttribute;  ///< from the body
    /// The rows always count to the board's top level; this only records it.
    int maxLevel = core::ItemData::kMaxLevel;
    std::shared_ptr<core::PartListSO> partList;
    /// The one that was enabled last.
    Ref<ParticleAttractor> attractor;
    Ref<ui::Label> carLevel_TXT;

    /// "MAX SPEED" for the engine, and so on.
    static const char* StatName(core::ItemType type);
    /// Null for `ItemType::None`.
    CarAttribute* RowOf(core::ItemType type);

    void Load();
    void UpdateCarLevelTXT();
    /// The stat's name, then its value before and at `level`, in rich text.
    std::string GetStatForPanel(core::ItemType partType, int level);
    /// The car's level at once, and the row once the sparks have reached it.
    void UpdateAttributes(core::ItemType itemType, int partLevel);
    Vec3 GetAttributeImagePos(core::ItemType partType);

    void EnableAttractor(core::ItemType type);
    void CloseAttractor();

private:
    void OnStart() override;
};

}  // namespace merge
