// The small enumerations whose names travel as analytics parameter values: race results, views, link buttons, ads.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

/// The "Result" of End_race.
enum class AnalyticsRaceFinish : std::int32_t { Unknown = 0, win = 1, lose_time = 2, lose_crash = 3 };
BOOST_DESCRIBE_ENUM(AnalyticsRaceFinish, Unknown, win, lose_time, lose_crash)

/// The screen the player is in; the screen-view report carries the number, not the name.
enum class Views : std::int32_t { Idle = 0, Tuning = 1, Garage = 2, Racing = 3 };
BOOST_DESCRIBE_ENUM(Views, Idle, Tuning, Garage, Racing)

/// The link buttons of the settings panel.
enum class SettingsFollowLinks : std::int32_t {
    Unknown = 0,
    YouTube = 1,
    Facebook = 2,
    Discord = 3,
    Website = 4,
    LinkedIn = 5,
    RateUs = 999
};
BOOST_DESCRIBE_ENUM(SettingsFollowLinks, Unknown, YouTube, Facebook, Discord, Website, LinkedIn, RateUs)

/// The offer that asked for a rewarded ad; its name is the "Placement" parameter.
enum class ADSAnalyticsPlacement : std::int32_t {
    Unknown = 0,
    idle_chest = 1,
    race_chest = 2,
    garage_stat_update = 3,
    idle_bonus_infinity_stamina = 4,
    idle_bonus_double_income = 5,
    idle_bonus_max_power = 6
};
BOOST_DESCRIBE_ENUM(ADSAnalyticsPlacement, Unknown, idle_chest, race_chest, garage_stat_update,
                    idle_bonus_infinity_stamina, idle_bonus_double_income, idle_bonus_max_power)

enum class ADSType : std::int32_t { Unknown = 0, interstitial = 1, rewarded = 2 };
BOOST_DESCRIBE_ENUM(ADSType, Unknown, interstitial, rewarded)

enum class ADSAvailableAnalyticsState : std::int32_t { Unknown = 0, success = 1, not_available = 2 };
BOOST_DESCRIBE_ENUM(ADSAvailableAnalyticsState, Unknown, success, not_available)

enum class ADSWatchAnalyticsState : std::int32_t { Unknown = 0, watched = 1, canceled = 2 };
BOOST_DESCRIBE_ENUM(ADSWatchAnalyticsState, Unknown, watched, canceled)

}  // namespace common
