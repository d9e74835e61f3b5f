#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
/// Clips are shared, and found by name in `Resources<AudioClipPtr>`.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A recording in 16-bit samples. Its length is known at once; the samples are read only if an output plays it.
class AudioClip {
public:
    /// What the `Journal` calls a play of the clip.
    enum class Kind { Sound, Music };

    struct Format {
        int sampleRate = 44100;
        int channels = 1;  ///< 1 or 2. Only a clip with one can come from a direction.
    };

    /// Named after the file. Throws unless that is a whole 16-bit PCM WAV file.
    static AudioClipPtr FromWav(const std::filesystem::path& file, Kind kind = Kind::Sound);
    static AudioClipPtr FromSamples(std::string name, std::vector<std::int16_t> samples, Format format,
                                    Kind kind = Kind::Sound);

    const std::string& Name() const { return _name; }
    Kind GetKind() const { return _kind; }
    Format GetFormat() const { return _format; }
    double Seconds() const { return static_cast<double>(_sampleCount) / _format.channels / _format.sampleRate; }

    /// The channels interleaved. The clip keeps no copy.
    std::vector<std::int16_t> ReadSamples() const { return _read(); }

private:
    using Reader = std::function<std::vector<std::int16_t>()>;

    AudioClip(std::string name, Kind kind, Format format, std::size_t sampleCount, Reader read);

    std::string _name;
    Kind _kind;
    Format _format;
    std::size_t _sampleCount;
    Reader _read;
};

}  // namespace engine
