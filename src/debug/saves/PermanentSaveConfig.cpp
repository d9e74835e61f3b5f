/*
 * Copies a configured set of preferences into numbered slots and back, and turns slots into text
 * and text into slots. A slot is not a separate store: it is the same preferences under prefixed
 * keys, plus a key for its name. Read and Write move a value together with its type, while Parse
 * and ParseExportedLine make typed values from text. Text is parsed in full before the first
 * write, so one bad entry leaves the preferences as they were. Loading into the game's own keys
 * ends by quitting the game.
 */
#include "debug/saves/PermanentSaveConfig.h"

#include <fmt/format.h>

#include <variant>

#include "engine/platform/Application.h"
#include "engine/platform/Parse.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeOf.h"
#include "engine/storage/Prefs.h"

namespace debug {
namespace {

using enum PermanentSaveValueType;
using PrefValue = std::variant<std::string, int, float>;

struct Preference {
    std::string key;
    PrefValue value;
};

// Reached when a type is none of the three that the switches handle. As it never returns, Read and
// Parse can end with it and need no value of their own to give back.
[[noreturn]] void ThrowBadType(PermanentSaveValueType type) {
    throw Error("type is out of range: {}", EnumName(type));
}

PrefValue Read(const std::string& key, PermanentSaveValueType type) {
    switch (type) {
        case String: return Prefs::GetString(key);
        case Int: return Prefs::GetInt(key);
        case Float: return Prefs::GetFloat(key);
    }
    ThrowBadType(type);
}

void Write(const std::string& key, const PrefValue& value) {
    // The variant holds one alternative at a time, so just one of these branches writes, with the
    // setter that matches the type.
    if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
    if (const auto* integer = std::get_if<int>(&value)) Prefs::SetInt(key, *integer);
    if (const auto* real = std::get_if<float>(&value)) Prefs::SetFloat(key, *real);
}

Preference Parse(const PermanentSavePreMadeSaveData& data, int lineNumber) {
    // Shared by both number types; the optional is empty when the text doesn't parse, and the
    // error then names the line and the expected type.
    const auto checked = [&](const auto& number) {
        if (!number) throw Error("Line {}: \"{}\" is not a valid {}.", lineNumber, data.value, EnumName(data.type));
        return Preference{data.prefsKey, *number};
    };
    switch (data.type) {
        case String: return {data.prefsKey, data.value};
        case Int: return checked(ParseNumber<int>(data.value));
        case Float: return checked(ParseNumber<float>(data.value));
    }
    ThrowBadType(data.type);
}

// Takes key, type and value from a line. The slot's name in the first field is left to
// ImportFromText.
Preference ParseExportedLine(const std::string& line, int lineNumber) {
    const std::vector<std::string> fields = Split(line, ';');
    if (fields.size() < 4) throw Error("Line {}: expected name;key;type;value.", lineNumber);

    PermanentSavePreMadeSaveData data{.prefsKey = fields[1]};
    if (!ValueOf(data.type).SetFromText(fields[2]))
        throw Error("Line {}: \"{}\" is not String, Int or Float.", lineNumber, fields[2]);
    // A value may itself contain ";", so everything from the fourth field on is joined again:
    // "A;k;String;x;y" splits into five fields and gives the value "x;y".
    data.value = fmt::to_string(fmt::join(fields.begin() + 3, fields.end(), ";"));
    return Parse(data, lineNumber);
}

/// Text that has been through a mail or an editor often gains carriage returns and a last line break.
std::vector<std::string> LinesOf(std::string text) {
    std::erase(text, '\r');
    // Only one final break is dropped. An empty line elsewhere has too few fields and is reported
    // with its number.
    if (text.ends_with('\n')) text.pop_back();
    return Split(text, '\n');
}

std::string NameKey(int slotIndex) {
    // Slot 2 gives "name_PermanentSaveSlot2_". With the word in front, the key can't clash with a
    // preference in a slot, whose key starts with the slot's prefix.
    return "name_" + PermanentSaveConfig::GetSlotKey(slotIndex);
}

}  // namespace

std::string PermanentSaveConfig::GetSlotKey(int slotIndex) {
    // The preference "k" in slot 2 is stored as "PermanentSaveSlot2_k". The closing underscore
    // keeps the keys of slot 1 apart from those of slot 12.
    return fmt::format("PermanentSaveSlot{0}_", slotIndex);
}

std::string PermanentSaveConfig::GetSlotName(int slotIndex) {
    return Prefs::GetString(NameKey(slotIndex));
}

void PermanentSaveConfig::SetSlotName(const std::string& slotName, int slotIndex) {
    // An exported line begins with the name and ends it at the first ";", so such a character in a
    // name would shift the fields or split the line on import.
    if (slotName.find_first_of(";\r\n") != std::string::npos)
        throw Error("Save name cannot contain \";\" or a line break.");
    Prefs::SetString(NameKey(slotIndex), slotName);
}

void PermanentSaveConfig::SaveAllToSlot(int slotIndex, const std::string& slotName) const {
    // The name goes first because it can be refused: the exception then comes before any value in
    // the slot is overwritten.
    SetSlotName(slotName, slotIndex);
    for (const auto& data : saveData) SaveDataToSlot(data, slotIndex);
}

void PermanentSaveConfig::DeleteSlot(int slotIndex) const {
    SetSlotName("", slotIndex);
    // Removes the keys that saveData lists now. The name's key stays, with an empty text.
    for (const auto& data : saveData) Prefs::DeleteKey(GetSlotKey(slotIndex) + data.prefsKey);
}

void PermanentSaveConfig::LoadAllFromSlot(int slotIndex) const {
    for (const auto& data : saveData) LoadDataFromSlot(data, slotIndex);
    Application::Quit();
}

void PermanentSaveConfig::LoadDataFromPreMadeHolder(const PermanentSavePreMadeSaveHolder& holder) {
    std::vector<Preference> parsed;
    for (const auto& data : holder.preMadeSaveData) parsed.push_back(Parse(data, Count(parsed) + 1));

    for (const auto& [key, value] : parsed) Write(key, value);
    Application::Quit();
}

std::string PermanentSaveConfig::ExportFromSlot(int slotIndex) const {
    std::vector<std::string> lines;
    for (const auto& [key, type] : saveData) {
        const std::string value =
            std::visit([](const auto& v) { return fmt::to_string(v); }, Read(GetSlotKey(slotIndex) + key, type));
        // Each line repeats the slot's name, and the type is written by name, which is what
        // ParseExportedLine reads back.
        lines.push_back(fmt::format("{};{};{};{}", GetSlotName(slotIndex), key, EnumName(type), value));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

void PermanentSaveConfig::ImportFromText(const std::string& text, int slotIndex) {
    const std::vector<std::string> lines = LinesOf(text);
    std::vector<Preference> parsed;
    for (const std::string& line : lines) parsed.push_back(ParseExportedLine(line, Count(parsed) + 1));

    // A slot without a name shows as empty, with nothing to load.
    const std::string name = lines.front().substr(0, lines.front().find(';'));
    // The first line's name stands for the whole save; names in later lines are not compared with
    // it. The test comes before the first write, so a save without a name leaves the slot
    // untouched.
    if (name.empty()) throw Error("Line 1: the save has no name.");
    SetSlotName(name, slotIndex);
    for (const auto& [key, value] : parsed) Write(GetSlotKey(slotIndex) + key, value);
}

void PermanentSaveConfig::SaveDataToSlot(const PermanentSaveSaveData& data, int slotIndex) {
    // Reads the game's own key and writes the slot's; LoadDataFromSlot goes the other way. Both
    // use the type from saveData, so a value keeps its type on both trips.
    Write(GetSlotKey(slotIndex) + data.prefsKey, Read(data.prefsKey, data.type));
}

void PermanentSaveConfig::LoadDataFromSlot(const PermanentSaveSaveData& data, int slotIndex) {
    Write(data.prefsKey, Read(GetSlotKey(slotIndex) + data.prefsKey, data.type));
}

}  // namespace debug
