/*
 * Edits decoded samples in place: one method folds the channels into one, the other ramps both
 * ends to silence.
 */
#include "engine/audio/PcmSamples.h"

#include <algorithm>

namespace engine {

void PcmSamples::DownmixToMono() {
    if (Channels <= 1) return;
    const std::size_t frames = Frames();
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < Channels; ++channel) sum += Data[frame * Channels + channel];
        // Writing into the array being read works because output never overtakes input: stereo
        // frame 3 reads items 6 and 7 and writes item 3.
        Data[frame] = sum / static_cast<float>(Channels);
    }
    Data.resize(frames);
    Channels = 1;
}

void PcmSamples::FadeEdges(float seconds) {
    const std::size_t frames = Frames();
    // At most half the frames, so the two ramps never overlap. At 48000 Hz, 0.002 seconds give 96
    // frames with weights from 0 to 95/96.
    const std::size_t ramp = std::min(frames / 2, static_cast<std::size_t>(std::max(0.0f, seconds) * Rate));
    for (std::size_t i = 0; i < ramp; ++i) {
        const float weight = static_cast<float>(i) / static_cast<float>(ramp);
        for (int channel = 0; channel < Channels; ++channel) {
            Data[i * Channels + channel] *= weight;
            Data[(frames - 1 - i) * Channels + channel] *= weight;
        }
    }
}

}  // namespace engine
