#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

/// Makes OpenAL play what a list of voices says. Nothing flows back from it into the game. One exists at a time.
class Mixer {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<Mixer> OpenDevice();
    /// Throws when OpenAL can't mix to memory.
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool IsLoopback() const { return _isLoopback; }

    void Preload(const AudioClipPtr& clip) { BufferOf(clip); }
    /// Starts the voices that are new, adjusts the others, and ends those that are no longer listed.
    void Follow(const std::vector<Voice>& voices, double now);
    /// Appends that many stereo frames from a loopback mixer.
    void Render(int frames, std::vector<float>& samples);

private:
    class Context;

    /// The OpenAL source that plays one voice.
    struct Channel {
        unsigned source = 0;
        double lastListed = 0;
        bool isHeld = true;
        bool hasEnded = false;
    };

    Mixer(std::unique_ptr<Context> context, bool isLoopback);

    unsigned BufferOf(const AudioClipPtr& clip);
    std::optional<Channel> Open(const Voice& voice);
    static void Adjust(Channel& channel, const Voice& voice);
    void Release(const std::vector<Voice>& voices, double now);

    std::unique_ptr<Context> _context;
    bool _isLoopback;
    std::map<AudioClipPtr, unsigned> _buffers;
    std::map<std::uint64_t, Channel> _channels;
};

}  // namespace engine
