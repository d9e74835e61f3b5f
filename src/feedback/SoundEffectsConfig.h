#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/config/ConfigAsset.h"
#include "feedback/FindById.h"

namespace feedback {

/// One effect sound, and how an `AudioSource` is set up for it.
struct SoundEffectData {
    std::string id;
    AudioClipPtr clip;
    /// Without it the entry never sounds.
    bool playOnAwake = true;
    bool isLoop = false;
    float volume = 1;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    float pitch = 1;
    /// Replaces the pitch with a new one between 0 and 1 at every play.
    bool randomizePitch = false;
};
BOOST_DESCRIBE_STRUCT(SoundEffectData, (),
                      (id, clip, playOnAwake, isLoop, volume, spatialBlend, minDistance, maxDistance, pitch,
                       randomizePitch))

/// Every sound that the `SoundEffectsController` can ask for.
struct SoundEffectsConfig : ConfigAsset {
    /// How many "NpcEngine" entries there are, numbered from 0.
    int npcEngineSfxCount = 4;
    std::vector<SoundEffectData> soundEffectData;

    const SoundEffectData& GetSoundEffectById(const std::string& id) const { return FindById(soundEffectData, id); }
};
BOOST_DESCRIBE_STRUCT(SoundEffectsConfig, (), (npcEngineSfxCount, soundEffectData))

}  // namespace feedback
