#pragma once

#include "core/pools/ObjectPoolConfig.h"
#include "engine/audio/AudioSource.h"
#include "feedback/Prelude.h"

namespace feedback {

/// A pooled audio source, lent out for one sound at a time.
class SoundEffectView : public Component {
public:
    Ref<SceneObject> transformCached;
    Ref<AudioSource> audioSource;
};

struct ObjectPoolSoundEffectsConfig : core::ObjectPoolConfig<SoundEffectView> {};
BOOST_DESCRIBE_STRUCT(ObjectPoolSoundEffectsConfig, (core::ObjectPoolConfig<SoundEffectView>), ())

}  // namespace feedback
