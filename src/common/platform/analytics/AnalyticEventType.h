// The kinds of analytics report; the event sent is named after the enumerator, exactly as spelled here.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

/// Unknown, Ad_reward_start and Ad_reward_complete are never sent.
enum class AnalyticEventType : std::int32_t {
    Unknown = 0,
    Playtime = 1,
    Sessiontime = 3,
    Upgrade_attribute = 4,
    Buy_tuning = 5,
    Start_race = 6,
    End_race = 7,
    Ad_reward_start = 8,
    Ad_reward_complete = 9,
    IdleChest = 10,
    Rating = 11,
    Video_Ads_Available = 12,
    Video_Ads_Watch = 13,
    Miles = 14,
    Tutorial = -1,
    FollowKestrow = -2,
    RateUs = -3
};
BOOST_DESCRIBE_ENUM(AnalyticEventType, Unknown, Playtime, Sessiontime, Upgrade_attribute, Buy_tuning, Start_race,
                    End_race, Ad_reward_start, Ad_reward_complete, IdleChest, Rating, Video_Ads_Available,
                    Video_Ads_Watch, Miles, Tutorial, FollowKestrow, RateUs)

}  // namespace common
