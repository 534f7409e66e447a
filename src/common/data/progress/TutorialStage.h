// The first-run tutorial's progress as stored, and the numbers of its steps as analytics reports them.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

/// One path across the three modes, listed in the order the player meets the stages. The numbers are the stored
/// values and are not in that order; a stored value that is none of these leaves every scene free of the tutorial.
enum class TutorialStage : std::int32_t {
    Unknown = 0,
    CheckForTapNHold = 100,  ///< The first stage: what an absent key reads as.
    SaveUpForTheFirstTuning = 3,
    OfferToBuyFirstTuning = 4,
    SaveUpForFirstStatUpgrade = 1,
    OfferToBuyFirstStat = 2,
    WaitForFirstDetail = 5,
    GarageOpenOffer = 6,
    GarageSwitchDetailOffer = 7,  ///< Played in the garage.
    SaveUpForPowerUpgrade = 12,
    OfferToBuyPower = 13,
    WaitForRaceRating = 11,
    RaceOffer = 8,
    RaceInputShowcase = 9,   ///< Played in a race.
    RaceNitroShowcase = 10,  ///< Played in a race.
    Finished = 999,
};
BOOST_DESCRIBE_ENUM(TutorialStage, Unknown, CheckForTapNHold, SaveUpForTheFirstTuning, OfferToBuyFirstTuning,
                    SaveUpForFirstStatUpgrade, OfferToBuyFirstStat, WaitForFirstDetail, GarageOpenOffer,
                    GarageSwitchDetailOffer, SaveUpForPowerUpgrade, OfferToBuyPower, WaitForRaceRating, RaceOffer,
                    RaceInputShowcase, RaceNitroShowcase, Finished)

/// The step numbers that the tutorial event carries.
enum class TutorialSubStage : std::int32_t {
    Unknown = 0,
    Step_1 = 1,
    Step_2 = 2,
    Step_3 = 3,
    Step_4 = 4,
    Step_5 = 5,
    Step_6 = 6,
    Step_7 = 7,
    Step_8 = 8,
    Step_9 = 9,
    Step_10 = 10,
    Step_11 = 11,
    Step_12 = 12,
    Step_13 = 13,
    Step_14 = 14,
    Step_11_1 = 111,
    Step_11_2 = 112,
    Step_11_3 = 113,
    Step_11_4 = 114,
    Step_13_1 = 131,
};
BOOST_DESCRIBE_ENUM(TutorialSubStage, Unknown, Step_1, Step_2, Step_3, Step_4, Step_5, Step_6, Step_7, Step_8, Step_9,
                    Step_10, Step_11, Step_12, Step_13, Step_14, Step_11_1, Step_11_2, Step_11_3, Step_11_4, Step_13_1)

}  // namespace common
