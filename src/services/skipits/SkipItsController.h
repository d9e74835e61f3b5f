#pragma once

#include "services/Prelude.h"
#include "services/skipits/SkipItsAnalytics.h"
#include "services/skipits/SkipItsConfig.h"

namespace services {

struct SkipItsPrefsKeys {
    static constexpr const char* Amount = "SkipIts_Amount";
    static constexpr const char* UseLocked = "SkipIts_UseLocked";
};

/// Keeps the player's skip-its, each of which grants an advert's reward without the advert. Every change is saved.
class SkipItsController : public Component {
public:
    static inline ClassWide<int> Amount;
    /// The player would rather keep them and watch the adverts.
    static inline ClassWide<bool> IsUseLocked;

    /// After every change of `Amount`, and after loading.
    static inline StaticEvent<int> OnAmountChanged;
    /// With the number added and its source.
    static inline StaticEvent<int, const std::string&> OnAdded;
    /// With the location of the offer that it was spent on.
    static inline StaticEvent<const std::string&> OnUsed;
    static inline StaticEvent<> OnNotEnough;
    /// After every change of `IsUseLocked`, and after loading.
    static inline StaticEvent<bool> OnUseLockChanged;

    std::shared_ptr<SkipItsConfig> _config;

    static bool IsAvailable() { return *Amount > 0 && !*IsUseLocked; }

    /// Does nothing while their use is locked.
    static void Use(std::string rvLocation);
    /// Also unlocks their use.
    static void Add(int addedAmount, const std::string& source = "");
    static void ToggleUseLock();

    static void LoadPersistentData();
    static void SavePersistentData();

private:
    void OnCreate() override;

    std::unique_ptr<SkipItsAnalytics> _analytics;
};

}  // namespace services
