#pragma once

#include <string>
#include <vector>

#include "debug/Prelude.h"
#include "engine/config/ConfigAsset.h"

namespace debug {

enum class PermanentSaveValueType { String, Int, Float };
BOOST_DESCRIBE_ENUM(PermanentSaveValueType, String, Int, Float)

/// A preference that the slots hold.
struct PermanentSaveSaveData {
    std::string prefsKey;
    PermanentSaveValueType type = PermanentSaveValueType::String;
};
BOOST_DESCRIBE_STRUCT(PermanentSaveSaveData, (), (prefsKey, type))

/// A preference with its value as text.
struct PermanentSavePreMadeSaveData {
    std::string prefsKey;
    PermanentSaveValueType type = PermanentSaveValueType::String;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(PermanentSavePreMadeSaveData, (), (prefsKey, type, value))

/// A save that ships with the game, listed under the asset's name.
struct PermanentSavePreMadeSaveHolder : ConfigAsset {
    std::vector<PermanentSavePreMadeSaveData> preMadeSaveData;
};
BOOST_DESCRIBE_STRUCT(PermanentSavePreMadeSaveHolder, (), (preMadeSaveData))

/// Numbered copies of a set of preferences, kept among the preferences themselves. The save file is never touched.
///
/// What is refused throws an `Error` for the tester to read, and has changed nothing.
struct PermanentSaveConfig : ConfigAsset {
    int maxNameLenght = 20;
    std::vector<PermanentSaveSaveData> saveData;
    std::vector<std::shared_ptr<PermanentSavePreMadeSaveHolder>> preMadeSaveHolders;

    /// What the slot's keys start with.
    static std::string GetSlotKey(int slotIndex);
    /// Empty for an empty slot.
    static std::string GetSlotName(int slotIndex);
    /// Refuses a name with ";" or a line break, since its export could not be read back.
    static void SetSlotName(const std::string& slotName, int slotIndex);

    void SaveAllToSlot(int slotIndex, const std::string& slotName) const;
    void DeleteSlot(int slotIndex) const;

    // Both quit the game, so that it starts again on the restored values.

    void LoadAllFromSlot(int slotIndex) const;
    static void LoadDataFromPreMadeHolder(const PermanentSavePreMadeSaveHolder& holder);

    /// A line for each key: "slot name;key;type;value".
    std::string ExportFromSlot(int slotIndex) const;
    static void ImportFromText(const std::string& text, int slotIndex);

private:
    static void SaveDataToSlot(const PermanentSaveSaveData& data, int slotIndex);
    static void LoadDataFromSlot(const PermanentSaveSaveData& data, int slotIndex);
};
BOOST_DESCRIBE_STRUCT(PermanentSaveConfig, (), (maxNameLenght, saveData, preMadeSaveHolders))

}  // namespace debug
