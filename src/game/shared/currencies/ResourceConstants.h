// The beginnings of the preference keys that hold each currency's balance, previous balance and change stamp.
#pragma once

#include <string_view>

namespace game::shared {

/// Each key goes on with the currency's name: "ResourceCount-Dollars".
struct ResourceConstants final {
    static constexpr std::string_view RESOURCE_COUNT_KEY = "ResourceCount-";
    static constexpr std::string_view RESOURCE_PREV_COUNT_KEY = "ResourcePrevCount-";
    static constexpr std::string_view GUID_PREV_KEY = "ResourceGUID-";
};

}  // namespace game::shared
