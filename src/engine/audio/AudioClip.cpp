/*
 * Makes clips from WAV files or from samples in memory, and hides the difference behind a reader
 * function. `FromWav` walks the chunks to check the format and note where the samples lie;
 * `ReadSamplesAt` opens the file again whenever they are asked for. Both ways end in the private
 * constructor, which turns away empty sound.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <fstream>

#include "engine/platform/Error.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie on disk");

// Laid out as on disk. The size leaves out these 8 bytes.
struct ChunkHeader {
    char tag[4];
    std::uint32_t size;

    // The tag has no terminating null, hence the explicit length.
    bool Is(std::string_view name) const { return std::string_view(tag, sizeof tag) == name; }
};

// The first 16 bytes of the chunk's body, in file order. Each field falls on its natural
// alignment, so no padding shifts them.
struct FormatChunk {
    static constexpr std::uint16_t kPcm = 1;

    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
};

template <class T>
T Read(std::istream& stream) {
    // Zeroed, so that a failed read still gives defined bytes. The caller has to check the stream.
    T value{};
    stream.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

/// Leaves the stream at the start of the chunk's body and gives its size. The stream fails if there is no such chunk.
std::size_t FindChunk(std::istream& stream, std::string_view tag) {
    constexpr std::streamoff kFirstChunk = 12;
    stream.seekg(kFirstChunk);
    for (auto chunk = Read<ChunkHeader>(stream); stream; chunk = Read<ChunkHeader>(stream)) {
        if (chunk.Is(tag)) return chunk.size;
        // A body of odd length is followed by a padding byte that its size leaves out: 5 bytes are
        // passed by skipping 6.
        stream.seekg(std::streamoff{chunk.size} + chunk.size % 2, std::ios::cur);
    }
    return 0;
}

std::vector<std::int16_t> ReadSamplesAt(const std::filesystem::path& file, std::size_t offset, std::size_t count) {
    std::vector<std::int16_t> samples(count);
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(static_cast<std::streamoff>(offset));
    stream.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(count * sizeof(std::int16_t)));
    // Also catches a file that was removed or shortened after `FromWav` looked at it.
    if (!stream) throw Error("Could not read the samples of {}", file.string());
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, Kind kind, Format format, std::size_t sampleCount, Reader read)
    : _name(std::move(name)), _kind(kind), _format(format), _sampleCount(sampleCount), _read(std::move(read)) {
    // `Seconds()` divides by the rate and the channels, and a length of 0 would turn the `fmod`
    // for loops in `AudioSource` into NaN.
    if (format.channels < 1 || format.channels > 2 || format.sampleRate <= 0 || sampleCount == 0)
        throw Error("The clip \"{}\" must hold some mono or stereo sound", _name);
}

AudioClipPtr AudioClip::FromWav(const std::filesystem::path& file, Kind kind) {
    std::ifstream stream(file, std::ios::binary);
    const bool isRiff = Read<ChunkHeader>(stream).Is("RIFF");
    FindChunk(stream, "fmt ");
    const auto format = Read<FormatChunk>(stream);
    const std::size_t bytes = FindChunk(stream, "data");
    const auto offset = static_cast<std::size_t>(stream.tellg());
    // A failed stream stays failed through later seeks, so one check covers all the reads above.
    // It comes first because `offset` means nothing after a failure.
    if (!stream || !isRiff || format.encoding != FormatChunk::kPcm || format.bitsPerSample != 16 ||
        offset + bytes > std::filesystem::file_size(file))
        throw Error("{} is not a whole 16-bit WAV file", file.string());

    // Counts both channels: 8 bytes of stereo are 4 samples, 2 for each side.
    const std::size_t count = bytes / sizeof(std::int16_t);
    return AudioClipPtr(new AudioClip(file.stem().string(), kind,
                                      {static_cast<int>(format.sampleRate), format.channels}, count,
                                      [=] { return ReadSamplesAt(file, offset, count); }));
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples, Format format, Kind kind) {
    // Taken before the lambda moves the samples away.
    const std::size_t count = samples.size();
    return AudioClipPtr(
        new AudioClip(std::move(name), kind, format, count, [samples = std::move(samples)] { return samples; }));
}

}  // namespace engine
