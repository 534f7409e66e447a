// What kind of store product an in-app purchase is.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace common {

enum class ProductType : std::int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
BOOST_DESCRIBE_ENUM(ProductType, Consumable, NonConsumable, Subscription)

}  // namespace common
