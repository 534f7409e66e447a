// The sound events and parameter names of the player's car and of the game's reward moments.
#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace common {

/// Events are sound bank paths such as "event:/Car/Engine"; an empty path plays nothing.
struct PlayerSoundData {
    std::string Sound;
    /// Given to an instance made from this data; also the ceiling of the bark fade.
    float Volume = 1;
};
BOOST_DESCRIBE_STRUCT(PlayerSoundData, (), (Sound, Volume))

/// The asset at "Player Sounds Config". One-shots are event paths; the four loops carry a volume and are driven
/// through the named parameter that follows each.
struct PlayerSoundConfig {
    std::string IncomeBase;      ///< Distance income paid.
    std::string IncomeOvertake;  ///< Overtake income paid, at the overtaken car.
    std::string SteamOutcome;    ///< The idle acceleration breaks off.
    PlayerSoundData OverheatSound;
    std::string OverheatForceParameterName;
    std::string DetailChange;
    std::string RaceWin;
    std::string RaceLose;
    PlayerSoundData FiringCar;
    std::string FiringCarParameterName;
    std::string SideHit;   ///< At the car that was hit.
    std::string FrontHit;  ///< Front or back, at the car that was hit.
    std::string CrushHit;  ///< The player's car is destroyed.
    std::string ChestOpen;
    std::string ChestAppear;
    std::string CardAppearInLootBox;
    PlayerSoundData Engine;
    std::string EngineForceParameterName;
    PlayerSoundData Bark;
    std::string BarkForceParameterName;
};
BOOST_DESCRIBE_STRUCT(PlayerSoundConfig, (),
                      (IncomeBase, IncomeOvertake, SteamOutcome, OverheatSound, OverheatForceParameterName,
                       DetailChange, RaceWin, RaceLose, FiringCar, FiringCarParameterName, SideHit, FrontHit, CrushHit,
                       ChestOpen, ChestAppear, CardAppearInLootBox, Engine, EngineForceParameterName, Bark,
                       BarkForceParameterName))

}  // namespace common
