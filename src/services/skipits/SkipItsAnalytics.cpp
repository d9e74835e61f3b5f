/*
 * Reports each use as -1 with the remaining balance, which Use has already lowered when it raises
 * OnUsed.
 */
#include "services/skipits/SkipItsAnalytics.h"

#include "services/analytics/ZenitManager.h"
#include "services/skipits/SkipItsController.h"

namespace services {

SkipItsAnalytics::SkipItsAnalytics() {
    SkipItsController::OnUsed.Add(this, [](const std::string& rvLocation) {
        ZenitManager::Instance().CurrencyTransaction(-1, *SkipItsController::Amount, "SkipIts", rvLocation, "SkipIts");
    });
}

}  // namespace services
