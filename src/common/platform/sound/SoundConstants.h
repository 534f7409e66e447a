// The paths of the game's sound events and volume groups, the bank that holds them and the parameter they share.
#pragma once

#include <array>
#include <string_view>

namespace common {

/// Configs name events by these paths ("Player Sounds Config", the traffic cars' sounds); every one of them is in the
/// bank "Master" (assets/sounds/Master.bank.json), as a test checks.
struct SoundConstants final {
    static constexpr std::string_view UIButtonClickEvent = "event:/UI/menu_click";
    static constexpr std::string_view SoundVCAPath = "vca:/Sounds";
    static constexpr std::string_view MusicVCAPath = "vca:/Music";

    /// The bank the start-up waits for.
    static constexpr std::string_view MasterBank = "Master";
    /// What drives every event that has a parameter: 0 to 1 (an engine's load, a fire's strength).
    static constexpr std::string_view ForceParameter = "Force";

    static constexpr std::string_view PurchaseEvent = "event:/UI/purchase";
    static constexpr std::string_view DetailChangeEvent = "event:/UI/detail_change";
    static constexpr std::string_view NotificationEvent = "event:/UI/notification";
    static constexpr std::string_view IncomeBaseEvent = "event:/Income/base";
    static constexpr std::string_view IncomeOvertakeEvent = "event:/Income/overtake";
    static constexpr std::string_view ChestAppearEvent = "event:/Chest/appear";
    static constexpr std::string_view ChestOpenEvent = "event:/Chest/open";
    static constexpr std::string_view CardAppearEvent = "event:/Chest/card_appear";
    static constexpr std::string_view CountdownEvent = "event:/Race/countdown";
    static constexpr std::string_view CountdownGoEvent = "event:/Race/go";
    static constexpr std::string_view CheckpointEvent = "event:/Race/checkpoint";
    static constexpr std::string_view RaceWinEvent = "event:/Race/win";
    static constexpr std::string_view RaceLoseEvent = "event:/Race/lose";
    static constexpr std::string_view SideHitEvent = "event:/Race/side_hit";    ///< Placed at the car hit.
    static constexpr std::string_view FrontHitEvent = "event:/Race/front_hit";  ///< Placed at the car hit.
    static constexpr std::string_view CrashEvent = "event:/Race/crash";         ///< Placed at the wreck.
    static constexpr std::string_view SteamEvent = "event:/Car/steam";

    // Loops of the player's car, heard centred; all but nitro take ForceParameter.
    static constexpr std::string_view EngineEvent = "event:/Car/engine";
    static constexpr std::string_view BarkEvent = "event:/Car/bark";
    static constexpr std::string_view FireEvent = "event:/Car/fire";          ///< Silent at force 0.
    static constexpr std::string_view OverheatEvent = "event:/Car/overheat";  ///< Silent at force 0.
    static constexpr std::string_view NitroEvent = "event:/Car/nitro";

    // Traffic, placed in the world and heard up to 40 units away; all take ForceParameter, which starts at 0.6 for
    // the engines (cruising) and 1 for the bark and horn.
    static constexpr std::string_view TrafficEngineEvent = "event:/Traffic/engine";
    static constexpr std::string_view TrafficHeavyEngineEvent = "event:/Traffic/engine_heavy";
    static constexpr std::string_view TrafficBarkEvent = "event:/Traffic/bark";
    static constexpr std::string_view TrafficHornEvent = "event:/Traffic/horn";

    static constexpr std::string_view MusicEvent = "event:/Music/theme";  ///< A loop in MusicVCAPath.

    static constexpr std::array Events = {
        UIButtonClickEvent,  PurchaseEvent,    DetailChangeEvent, NotificationEvent,  IncomeBaseEvent,
        IncomeOvertakeEvent, ChestAppearEvent, ChestOpenEvent,    CardAppearEvent,    CountdownEvent,
        CountdownGoEvent,    CheckpointEvent,  RaceWinEvent,      RaceLoseEvent,      SideHitEvent,
        FrontHitEvent,       CrashEvent,       SteamEvent,        EngineEvent,        BarkEvent,
        FireEvent,           OverheatEvent,    NitroEvent,        TrafficEngineEvent, TrafficHeavyEngineEvent,
        TrafficBarkEvent,    TrafficHornEvent, MusicEvent,
    };
    /// The loops driven by ForceParameter.
    static constexpr std::array ForcedLoops = {EngineEvent,   BarkEvent,          FireEvent,
                                               OverheatEvent, TrafficEngineEvent, TrafficHeavyEngineEvent};
    /// Loops that must make no sound while their force is 0.
    static constexpr std::array SilentAtZeroForce = {FireEvent, OverheatEvent};
};

}  // namespace common
