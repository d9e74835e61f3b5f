/*
 * Moves between scenes by build index or by name, and keeps the saved level in step in `NextLevel`
 * alone.
 */
#include "legacy/loading/KestrelLevelManager.h"

#include "core/DataManager.h"

namespace legacy {

void KestrelLevelManager::NextLevel() {
    if (Scenes::CurrentIndex() == Scenes::LastIndex()) {
        core::CurrentLevel().ResetLevel();
        // The cycle leaves out scene 0: with a last index of 5, scene 5 leads to 1.
        Scenes::Load(1);
    } else {
        core::CurrentLevel().LevelUp();
        Scenes::Load(Scenes::CurrentIndex() + 1);
    }
}

void KestrelLevelManager::OpenBonusLevel(const std::string& LevelName) {
    Scenes::Load(LevelName);
}

void KestrelLevelManager::RestartLevel() {
    Scenes::Load(Scenes::CurrentIndex());
}

void KestrelLevelManager::OpenLevel() {
    Scenes::Load(core::CurrentLevel().Race);
}

}  // namespace legacy
