#pragma once

#include <filesystem>

#include "engine/scene/Ref.h"

namespace engine {
class EngineSoundEmitter;
class SceneObject;
}  // namespace engine

namespace content {

/// Puts every clip into `Resources<AudioClipPtr>`. The build renders them from `recipes/`, which lists their names.
void DefineSounds();

/// Gives the object the engine that hums under the main screen.
engine::Ref<engine::EngineSoundEmitter> AddEngineSound(engine::SceneObject& object);

/// Writes every clip into the folder, as NAME.wav.
void WriteSounds(const std::filesystem::path& folder);

}  // namespace content
