// The screen canvases of the main HUD, by the part of the game that draws on them.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace game::shared {

/// Keys of `MainUI::Canvases`; the names are spelled as content writes them.
enum class MainCanvasType : std::int32_t {
    Unknown = 0,
    Main = 1,
    Windows = 2,
    Shop = 3,
    Gameplay = 4,
    LootBox = 5,
    Settings = 6
};
BOOST_DESCRIBE_ENUM(MainCanvasType, Unknown, Main, Windows, Shop, Gameplay, LootBox, Settings)

}  // namespace game::shared
