// The kinds of pop-up window; one window of each kind is made at start-up and shown when opened.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

enum class WindowType : std::int32_t {
    Unknown = 0,
    GarageRewardOffer = 1,
    IdleRatingNeeded = 2,
    RaceFailedPopUp = 3,
    RaceSuccessPopUp = 4,
    LootBoxOffer = 5,
    IdleRatingSuggest = 6,
    NoAvailableRewarded = -1,
    NotEnoughMoney = -2,
    UpdateOffer = -3
};
BOOST_DESCRIBE_ENUM(WindowType, Unknown, GarageRewardOffer, IdleRatingNeeded, RaceFailedPopUp, RaceSuccessPopUp,
                    LootBoxOffer, IdleRatingSuggest, NoAvailableRewarded, NotEnoughMoney, UpdateOffer)

}  // namespace common
