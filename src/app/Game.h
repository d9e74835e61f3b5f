#pragma once

#include <string>

#include "app/Prelude.h"
#include "engine/scene/Engine.h"
#include "sdk/local/LocalServiceOptions.h"

namespace app {

struct GameOptions {
    EngineOptions engine;
    sdk::LocalServiceOptions publisher;
    /// What to open after boot; empty leaves that to the game.
    std::string scene;
};

/// The whole game, ready for its first frame. The window and the playtest driver both run one of these.
class Game {
public:
    /// Throws when the data folder is in use or can't hold a save, when a save can't be read, or when a configuration
    /// asset is broken.
    explicit Game(const GameOptions& options);

    /// Throws when the saves prove unreadable only once the game reads them, which ends the game as it would have
    /// ended the start.
    void Step(double realSeconds);

private:
    Engine _engine;
};

}  // namespace app
