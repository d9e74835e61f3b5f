#pragma once

#include <vector>

/// One channel of sound, with the measures that tests take of it. Full scale is 1.
struct Recording {
    enum class Side { Left, Right };

    /// One side of interleaved samples, as `Audio::TakeRecording` gives them.
    static Recording OfStereo(const std::vector<float>& interleaved, Side side = Side::Left);

    float Peak() const;
    /// Root mean square.
    float Level() const;
    /// The level of the sine at that pitch within the sound.
    float LevelAt(float hertz) const;
    /// The strongest pitch in the range, to the nearest hertz.
    int StrongestPitch(int lowHertz, int highHertz) const;
    /// The biggest jump from one sample to the next. A click is a jump well above the usual.
    float LargestStep() const;

    std::vector<float> samples;
};
