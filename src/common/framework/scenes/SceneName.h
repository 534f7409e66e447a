// The game's scenes; a value names the scene of the same name.
#pragma once

#include <boost/describe/enum.hpp>

enum class SceneName { Unknown = 0, Boot = 1, Idle = 2, Garage = 3, Race = 4 };
BOOST_DESCRIBE_ENUM(SceneName, Unknown, Boot, Idle, Garage, Race)
