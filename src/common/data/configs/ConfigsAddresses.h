// The catalogue addresses of the nine configs that the whole game shares, loaded once at start-up.
#pragma once

#include <string_view>

namespace common {

struct ConfigsAddresses final {
    static constexpr std::string_view PlayerProjectsConfig = "Player Projects Config";
    static constexpr std::string_view ProductConfig = "Product Config";
    static constexpr std::string_view ResourceConfig = "Resource Config";
    static constexpr std::string_view WindowConfig = "Window Config";
    static constexpr std::string_view SoundConfig = "Player Sounds Config";
    static constexpr std::string_view GarageCameraConfig = "Garage Camera Config";
    static constexpr std::string_view IdleStatsConfig = "Idle Stats Config";
    static constexpr std::string_view IdleBonusesConfig = "Idle Bonus Config";
    static constexpr std::string_view RaceStatsConfig = "Race Stats Config";
};

}  // namespace common
