// Timings of the interstitial adverts.
#pragma once

namespace common {

struct ADSConstants {
    /// Seconds the mediation service keeps between two interstitials.
    static constexpr float BlockInterstitialTime = 120;
    /// Seconds of the countdown label before an interstitial; nothing reads it.
    static constexpr float ShowInterstitialLabel = 3;
};

}  // namespace common
