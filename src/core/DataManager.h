#pragma once

#include "core/base/MonoSingleton.h"
#include "core/base/Observable.h"
#include "core/records/CarData.h"
#include "core/records/EnvData.h"
#include "core/records/ItemsData.h"
#include "core/records/Level.h"
#include "core/records/Money.h"
#include "core/records/SettingsData.h"
#include "core/records/TilesData.h"
#include "core/records/TutorialData.h"
#include "core/records/UIData.h"
#include "engine/reflect/Json.h"

namespace core {

/// The player's saved state, for the whole run. It loads when it is created, and saves after every scene load, on a
/// loss of focus and on a quit request, and once more when a race's claim has counted it and when its pop-ups open.
/// What the fields hold before it is created is the state of a first run. The file is also written, with no save,
/// whenever the preferences are, so that the two files agree.
///
/// Every save replaces the five observed records by copies, so fetch them each time (`CurrentMoney()` and the like,
/// below). One that is kept stays valid, and becomes the current record again if it is changed.
class DataManager : public MonoSingleton<DataManager> {
public:
    Level level;
    SettingsData settings;
    EnvData envData;
    TutorialData tutorialData;
    Observable<Money> ObservableMoney;
    Observable<CarData> ObservableCarData;
    Observable<TilesData> ObservableTilesData;
    Observable<UIData> ObservableUIData;
    Observable<ItemsData> ObservableItemsData;

    /// Starts with the plain paint, sticker and underglow owned.
    DataManager();

    /// Writes all nine records at once, at the end of the frame, and renews the observed ones, which notifies their
    /// observers.
    void Save();
    void Load();

    void SaveMoneyObservable();
    void SaveCarDataObservable();
    void SaveUIDataObservable();
    void SaveTilesDataObservable();
    void SaveItemsDataObservable();

    void LoadMoneyObservable();
    void LoadCarDataObservable();
    void LoadUIDataObservable();
    void LoadTilesDataObservable();
    void LoadItemsDataObservable();

    void SaveOnSceneLoad(const std::string& scene);
    void SaveOnLoseFocus(bool focused);
    /// Whether the quit may go ahead, which it always may.
    bool SaveOnQuit();

    /// The records as they are in memory, shaped like the save file.
    std::string ToJsonText();

protected:
    void RegisterInstance() override;

private:
    /// Puts the records as they are into the save file, with no notification, as the two files are committed: much
    /// that one tap does lands in both, which must agree after a session that ends at any moment.
    void KeepInStep();

    /// The first field of the records that is of the wrong type for ours, as the save file describes it.
    std::string FirstWrongField(const Json& records);

    /// Each calls `visit(key, field)`, in the order of saving.
    void ForEachPlain(auto visit);
    void ForEachObserved(auto visit);
    void ForEachRecord(auto visit);
};

inline Level& CurrentLevel() {
    return DataManager::Instance().level;
}

inline SettingsData& CurrentSettings() {
    return DataManager::Instance().settings;
}

inline TutorialData& CurrentTutorial() {
    return DataManager::Instance().tutorialData;
}

inline std::shared_ptr<Money> CurrentMoney() {
    return DataManager::Instance().ObservableMoney.Value();
}

inline std::shared_ptr<CarData> CurrentCar() {
    return DataManager::Instance().ObservableCarData.Value();
}

inline std::shared_ptr<TilesData> CurrentTiles() {
    return DataManager::Instance().ObservableTilesData.Value();
}

inline std::shared_ptr<UIData> CurrentUIData() {
    return DataManager::Instance().ObservableUIData.Value();
}

inline std::shared_ptr<ItemsData> CurrentItems() {
    return DataManager::Instance().ObservableItemsData.Value();
}

}  // namespace core
