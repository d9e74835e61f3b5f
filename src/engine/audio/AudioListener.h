#pragma once

#include <vector>

#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"

namespace engine {

/// The ears, usually on the camera. With none, every source sounds flat.
class AudioListener : public Component {
public:
    /// Of those that are enabled, the latest; may be empty.
    static Ref<AudioListener> Current() { return _enabled->empty() ? nullptr : _enabled->back(); }

    /// A pause holds every source where it is, still playing. It needs no listener in the scene.
    static void SetPaused(bool paused) { _isPaused = paused; }
    static bool IsPaused() { return _isPaused; }

protected:
    void OnEnable() override { _enabled->emplace_back(this); }
    void OnDisable() override { std::erase(*_enabled, Ref(this)); }

private:
    static inline ClassWide<std::vector<Ref<AudioListener>>> _enabled;
    static inline ClassWide<bool> _isPaused{false};
};

}  // namespace engine
