// Decoded sound: interleaved float frames at a sample rate, as read from a file or rendered by the mixer.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

struct PcmSamples {
    int Channels = 1;         ///< 1 or 2.
    int Rate = 48000;         ///< Frames per second.
    std::vector<float> Data;  ///< Interleaved, -1 to 1.

    std::size_t Frames() const { return Channels > 0 ? Data.size() / static_cast<std::size_t>(Channels) : 0; }
    double Seconds() const { return Rate > 0 ? static_cast<double>(Frames()) / Rate : 0; }

    /// Averages the channels into one; a sound heard at a place must be mono.
    void DownmixToMono();
    /// Ramps the first and last `seconds` from and to silence, so that a sample that starts or ends off zero does
    /// not click. For sounds that do not loop.
    void FadeEdges(float seconds);
};

}  // namespace engine
