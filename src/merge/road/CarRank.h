#pragma once

#include "core/base/MonoSingleton.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"

namespace merge {

/// The player's place in the world, kept in the preferences and shown over the car. Lower is better.
class CarRank : public core::MonoSingleton<CarRank> {
public:
    static constexpr const char* PlayerRankKey = "velloc.player.rank";
    static constexpr int kBestRank = 1;

    Ref<ui::Label> rankTxt;
    int rank = 0;

    /// Reads the stored rank, and shows it.
    int GetRank();
    /// Saves at once. It stops at `kBestRank`.
    void UpdateRank(int newRank);

private:
    void OnStart() override { GetRank(); }
};

}  // namespace merge
