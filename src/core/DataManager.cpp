/*
 * Moves the player's nine records between memory and the save file: four plain ones and five held
 * in observables. The ForEach visitors pair each record with its key, and saving, loading,
 * checking and the text export all go through them, so a record added there takes part in all
 * four. Registration opens the file, fills it if there is none, loads it, and only then joins the
 * events that save.
 */
#include "core/DataManager.h"

#include <nlohmann/json.hpp>

#include "core/records/Bounds.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeOf.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/StoredFiles.h"

namespace core {

namespace {

// The keys are also the records' names in the file: under a changed key the stored record would
// not be found, and the held one would stay.
constexpr const char* kMoneyKey = "ObservableMoney";
constexpr const char* kCarDataKey = "ObservableCarData";
constexpr const char* kUIDataKey = "ObservableUIData";
constexpr const char* kTilesDataKey = "ObservableTilesData";
constexpr const char* kItemsDataKey = "ObservableItemsData";

/// What the file holds under `key`, with the values of `defaults` for the fields that it lacks.
template <class T>
std::shared_ptr<T> ReadRecord(const char* key, const T& defaults) {
    auto record = std::make_shared<T>(defaults);
    SaveFile::Load(key, ValueOf(*record));
    return record;
}

template <class T>
void LoadObserved(const char* key, Observable<T>& holder) {
    // With nothing stored, the held record stays and its observers hear nothing.
    if (!SaveFile::KeyExists(key)) return;
    const std::shared_ptr<T> record = ReadRecord(key, *holder.Value());
    // Done on the new copy before it is handed over, so observers are given values already in
    // range.
    BringIntoRange(*record);
    holder.SetValue(record);
}

/// Replaces the held record by a copy of what it is now, which another record's observer may just have changed.
template <class T>
void Renew(const char* key, Observable<T>& holder) {
    // The save has to come before the read: read first, the copy would hold what was stored
    // earlier, and the latest changes would be lost.
    SaveFile::Save(key, ValueOf(*holder.Value()));
    holder.SetValue(ReadRecord(key, *holder.Value()));
}

template <class T>
void SaveObserved(const char* key, Observable<T>& holder) {
    // Asked for before Renew calls the observers, so that one that throws cannot prevent the
    // write.
    SaveFile::Flush();
    Renew(key, holder);
}

}  // namespace

// The `auto` parameter makes the three visitors templates, so they can be called only in this
// file, where their bodies are.
void DataManager::ForEachPlain(auto visit) {
    visit("Level", level);
    visit("Settings", settings);
    visit("EnvData", envData);
    visit("TutorialData", tutorialData);
}

void DataManager::ForEachObserved(auto visit) {
    visit(kMoneyKey, ObservableMoney);
    visit(kCarDataKey, ObservableCarData);
    visit(kUIDataKey, ObservableUIData);
    visit(kTilesDataKey, ObservableTilesData);
    visit(kItemsDataKey, ObservableItemsData);
}

void DataManager::ForEachRecord(auto visit) {
    ForEachPlain([&](const char* key, auto& record) { visit(key, ValueOf(record)); });
    ForEachObserved([&](const char* key, auto& holder) { visit(key, ValueOf(*holder.Value())); });
}

DataManager::DataManager() {
    // Set before any load, so these lists also serve as the defaults when a stored car record
    // lacks them.
    CarData& car = *ObservableCarData.Value();
    car.purchasedColorsIndex = car.purchasedUnderLightsIndex = car.purchasedStickersIndex = {0};
}

std::string DataManager::FirstWrongField(const Json& records) {
    std::string problem;
    // `scratch` is taken by value, so the check works on a copy and not on the live record. Once a
    // problem is found the later records are skipped; an empty result means that none was found.
    const auto check = [&](const char* key, auto scratch) {
        if (problem.empty()) problem = SaveFile::WrongField(records, key, ValueOf(scratch));
    };
    ForEachPlain(check);
    ForEachObserved([&](const char* key, auto& holder) { check(key, *holder.Value()); });
    return problem;
}

void DataManager::RegisterInstance() {
    MonoSingleton::RegisterInstance();
    Object().KeepAcrossLoads();
    // A file that would lose a field gives way to a backup that loses none.
    SaveFile::Open([this](const Json& records) { return FirstWrongField(records); });
    // On a first run this stores the starting state, which Load then reads back.
    if (!SaveFile::Exists()) Save();
    Load();

    // The events are joined after Load, so that none of them can save the starting state over a
    // stored one. The `&=` keeps another listener's refusal: false stays false although SaveOnQuit
    // returns true.
    Application::OnQuitRequested.Add(this, [this](bool& allowed) { allowed &= SaveOnQuit(); });
    StoredFiles::OnCommitting.Add(this, &DataManager::KeepInStep);
    Application::OnFocusChanged.Add(this, &DataManager::SaveOnLoseFocus);
    Scenes::OnLoaded.Add(this, &DataManager::SaveOnSceneLoad);
}

void DataManager::Save() {
    Log::Info("ALL DATAS SAVED");
    ForEachPlain([](const char* key, auto& record) { SaveFile::Save(key, ValueOf(record)); });
    // Before the observers hear, one of which may throw: the commit puts in all nine records as they then are.
    SaveFile::Flush();
    ForEachObserved([](const char* key, auto& holder) { Renew(key, holder); });
}

void DataManager::KeepInStep() {
    // Neither flushes nor renews: a commit is already under way, and the observers must not hear
    // of it.
    ForEachRecord(&SaveFile::Save);
}

void DataManager::Load() {
    // The plain records come first, so an observer called further down already sees the loaded
    // level and settings.
    ForEachPlain([](const char* key, auto& record) { SaveFile::Load(key, ValueOf(record)); });
    BringIntoRange(level);
    ForEachObserved([](const char* key, auto& holder) { LoadObserved(key, holder); });
}

// Renews this record alone, but the commit it asks for takes in the other eight as well, through
// KeepInStep.
void DataManager::SaveMoneyObservable() {
    SaveObserved(kMoneyKey, ObservableMoney);
}

void DataManager::SaveCarDataObservable() {
    SaveObserved(kCarDataKey, ObservableCarData);
}

void DataManager::SaveUIDataObservable() {
    SaveObserved(kUIDataKey, ObservableUIData);
}

void DataManager::SaveTilesDataObservable() {
    SaveObserved(kTilesDataKey, ObservableTilesData);
}

void DataManager::SaveItemsDataObservable() {
    SaveObserved(kItemsDataKey, ObservableItemsData);
}

// Goes back to the stored values, dropping changes that have not reached the save file's records.
void DataManager::LoadMoneyObservable() {
    LoadObserved(kMoneyKey, ObservableMoney);
}

void DataManager::LoadCarDataObservable() {
    LoadObserved(kCarDataKey, ObservableCarData);
}

void DataManager::LoadUIDataObservable() {
    LoadObserved(kUIDataKey, ObservableUIData);
}

void DataManager::LoadTilesDataObservable() {
    LoadObserved(kTilesDataKey, ObservableTilesData);
}

void DataManager::LoadItemsDataObservable() {
    LoadObserved(kItemsDataKey, ObservableItemsData);
}

void DataManager::SaveOnSceneLoad(const std::string&) {
    Save();
}

void DataManager::SaveOnLoseFocus(bool focused) {
    if (!focused) Save();
}

bool DataManager::SaveOnQuit() {
    Save();
    return true;
}

std::string DataManager::ToJsonText() {
    Json records = Json::object();
    // Observed records are read as held, with no renewal, so asking for the text notifies nobody.
    ForEachRecord([&](const char* key, Value record) { records[key] = ToJson(record); });
    return records.dump();
}

}  // namespace core
