/*
 * Registers the generated audio files as clips, named after each file without its extension, and
 * can copy the same files to another folder. Both jobs find them through `FilesOf`.
 * `AddEngineSound` loads its clips by name, so `DefineSounds` has to run before it.
 */
#include "content/sounds/Sounds.h"

#include "engine/audio/Audio.h"
#include "engine/audio/EngineSoundEmitter.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using Clips = engine::Resources<engine::AudioClipPtr>;
using Kind = engine::AudioClip::Kind;

fs::directory_iterator FilesOf(Kind kind) {
    // Throws a `filesystem_error` if the folder doesn't exist.
    return fs::directory_iterator(engine::Paths::Generated() / "audio" / (kind == Kind::Music ? "music" : "sounds"));
}

}  // namespace

void DefineSounds() {
    for (Kind kind : {Kind::Sound, Kind::Music})
        for (const fs::path& file : FilesOf(kind))
            Clips::Define(file.stem().string(), [=] { return engine::AudioClip::FromWav(file, kind); });
    // Needs the loop above to have defined the music, since it loads each clip by name.
    for (const fs::path& file : FilesOf(Kind::Music)) engine::Audio::Preload(Clips::Load(file.stem().string()));
}

engine::Ref<engine::EngineSoundEmitter> AddEngineSound(engine::SceneObject& object) {
    const auto emitter = object.Add<engine::EngineSoundEmitter>();
    // The numbers are the rpm at which the two loops were rendered.
    emitter->layers = {{Clips::Load("Engine2000"), 2000}, {Clips::Load("Engine5000"), 5000}};
    return emitter;
}

void WriteSounds(const fs::path& folder) {
    fs::create_directories(folder);
    // Both kinds land in one flat folder, so no sound may share a file name with a piece of music.
    for (Kind kind : {Kind::Sound, Kind::Music})
        for (const fs::path& file : FilesOf(kind))
            fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
}

}  // namespace content
