#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/platform/Error.h"
#include "engine/platform/Log.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {

/// How long a channel outlives its voice. The device runs behind the game's clock, and a cut would click.
constexpr double kReleaseSeconds = 0.5;

/// With no sound card, the drivers that OpenAL tries print a screenful of complaints, and have no switch for it.
ALCdevice* OpenDeviceQuietly() {
    const int console = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (console >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(console, STDERR_FILENO);
    close(nowhere);
    close(console);
    return device;
}

}  // namespace

/// An open OpenAL device with its context made current.
class Mixer::Context {
public:
    /// `device` may be null, and `attributes` ends with a 0.
    Context(ALCdevice* device, const ALCint* attributes)
        : _device(device, alcCloseDevice),
          _context(device ? alcCreateContext(device, attributes) : nullptr, alcDestroyContext) {
        alcMakeContextCurrent(_context.get());
    }
    ~Context() { alcMakeContextCurrent(nullptr); }

    bool IsOpen() const { return _context != nullptr; }
    ALCdevice* Device() const { return _device.get(); }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context;
};

std::unique_ptr<Mixer> Mixer::OpenDevice() {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    auto context = std::make_unique<Context>(OpenDeviceQuietly(), attributes);
    if (context->IsOpen()) return std::unique_ptr<Mixer>(new Mixer(std::move(context), false));
    Log::Info("There is no sound device, so the game plays in silence");
    return nullptr;
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, sampleRate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0,
    };
    // clang-format on
    auto context = std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!context->IsOpen()) throw Error("OpenAL could not open a loopback device");
    return std::unique_ptr<Mixer>(new Mixer(std::move(context), true));
}

Mixer::Mixer(std::unique_ptr<Context> context, bool isLoopback)
    : _context(std::move(context)), _isLoopback(isLoopback) {
    alDistanceModel(AL_NONE);  // A voice's gain has the distance in it already.
}

Mixer::~Mixer() {
    for (const auto& [id, channel] : _channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

void Mixer::Follow(const std::vector<Voice>& voices, double now) {
    for (const Voice& voice : voices) {
        if (!_channels.contains(voice.id)) {
            const std::optional<Channel> opened = voice.hasEnded ? std::nullopt : Open(voice);
            if (!opened) continue;
            _channels.emplace(voice.id, *opened);
        }
        Channel& channel = _channels.at(voice.id);
        channel.lastListed = now;
        Adjust(channel, voice);
    }
    Release(voices, now);
}

void Mixer::Render(int frames, std::vector<float>& samples) {
    if (frames <= 0) return;
    const std::size_t start = samples.size();
    samples.resize(start + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_context->Device(), &samples[start], frames);
}

unsigned Mixer::BufferOf(const AudioClipPtr& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip, AL_NONE);
    ALuint& buffer = entry->second;
    if (!isNew) return buffer;

    // A clip that can't be read is logged once, and stays silent.
    Guarded(nullptr, [&] {
        const std::vector<std::int16_t> samples = clip->ReadSamples();
        const AudioClip::Format format = clip->GetFormat();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), format.sampleRate);
    });
    return buffer;
}

std::optional<Mixer::Channel> Mixer::Open(const Voice& voice) {
    const ALuint buffer = BufferOf(voice.clip);
    if (buffer == AL_NONE) return std::nullopt;
    ALuint source = AL_NONE;
    alGenSources(1, &source);
    if (source == AL_NONE) return std::nullopt;  // All are busy; the voice joins in when one is free.

    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, voice.clip->GetFormat().channels == 2);
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(voice.seconds));
    return Channel{.source = source};
}

void Mixer::Adjust(Channel& channel, const Voice& voice) {
    const bool isHeld = voice.pitch == 0;
    alSourcef(channel.source, AL_GAIN, voice.gain);
    alSourcei(channel.source, AL_LOOPING, voice.loop);
    // OpenAL's space is right-handed, with its listener facing -z.
    alSource3f(channel.source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
    if (!isHeld) alSourcef(channel.source, AL_PITCH, voice.pitch);
    channel.hasEnded = voice.hasEnded;
    if (isHeld == channel.isHeld) return;

    channel.isHeld = isHeld;
    ALint state = AL_STOPPED;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    if (isHeld) alSourcePause(channel.source);
    // Playing a source that the device has already finished would start it over.
    if (!isHeld && state != AL_STOPPED) alSourcePlay(channel.source);
}

void Mixer::Release(const std::vector<Voice>& voices, double now) {
    std::erase_if(_channels, [&](const auto& entry) {
        const auto& [id, channel] = entry;
        if (std::ranges::find(voices, id, &Voice::id) != voices.end()) return false;
        // One that ended rings out; one that was stopped fades, since OpenAL ramps a change of gain.
        if (!channel.hasEnded) alSourcef(channel.source, AL_GAIN, 0);
        if (now - channel.lastListed < kReleaseSeconds) return false;
        alDeleteSources(1, &channel.source);
        return true;
    });
}

}  // namespace engine
