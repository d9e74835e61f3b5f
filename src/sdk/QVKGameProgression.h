#pragma once

#include <optional>

#include "engine/scene/ClassWide.h"
#include "sdk/EventParams.h"

namespace sdk {

/// Reports the player's progress as missions. The events in between carry the mission's id.
class QVKGameProgression {
public:
    struct FirebaseEvents {
        static void MissionStarted(int id, const EventParams& params);
        static void MissionComplete(const EventParams& params);
        static void MissionFailed(const EventParams& params);
    };

    static std::optional<int> CurrentMission() { return *_mission; }

private:
    static inline engine::ClassWide<std::optional<int>> _mission;
};

}  // namespace sdk
