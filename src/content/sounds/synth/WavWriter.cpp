/*
 * Packs float channels into 16-bit samples and writes them, with their headers, as a RIFF/WAVE
 * file. The bytes are built in memory from the inside out, because a chunk states the size of its
 * body before the body itself.
 */
#include "content/sounds/synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace content::synth {
namespace {

constexpr size_t kSampleBytes = 2;

void AppendLittleEndian(std::string& bytes, size_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string Chunk(std::string tag, const std::string& body) {
    AppendLittleEndian(tag, body.size(), 4);
    return tag + body;
}

std::string Format(size_t channelCount) {
    constexpr size_t kPcm = 1;
    const size_t frameBytes = channelCount * kSampleBytes;
    std::string bytes;
    AppendLittleEndian(bytes, kPcm, 2);
    AppendLittleEndian(bytes, channelCount, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    return bytes;
}

// The first channel sets the length, so there must be at least one channel and the others must be
// no shorter.
std::string Interleave(const Channels& channels) {
    std::string bytes;
    for (size_t i = 0; i < channels.front().samples.size(); ++i) {
        for (const Signal& channel : channels) {
            // Clamping keeps loud peaks from wrapping round: 1.5 becomes 32767, and -1 becomes
            // -32767, stored as the bytes 01 80.
            const long sample = std::lround(std::clamp(channel.samples[i], -1.0f, 1.0f) * INT16_MAX);
            AppendLittleEndian(bytes, static_cast<uint16_t>(sample), kSampleBytes);
        }
    }
    return bytes;
}

}  // namespace

void WriteWav(const Channels& channels, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    stream << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format(channels.size())) + Chunk("data", Interleave(channels)));
    // A failed open or write leaves the stream in a failed state, so one check after the flush
    // covers both.
    if (!stream.flush()) throw std::runtime_error("Could not write " + file.string());
}

}  // namespace content::synth
