#pragma once

#include <string>

#include "core/base/MonoSingleton.h"
#include "legacy/Prelude.h"

namespace legacy {

/// The scene loader of a game in which each level is a scene, and the mission counter its index.
class KestrelLevelManager : public core::MonoSingleton<KestrelLevelManager> {
public:
    /// After the last scene it starts over from level 1.
    void NextLevel();
    void OpenBonusLevel(const std::string& LevelName);
    /// Does nothing.
    void ExitBonusMoveNormalLevel() {}
    void RestartLevel();
    void OpenLevel();
};

}  // namespace legacy
