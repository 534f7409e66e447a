// The saved count of one in-app product's purchases.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

namespace common {

struct PurchaseProgress {
    /// The store's product id, compared exactly (letter case counts).
    std::string Id;
    std::int32_t PurchasedCount = 0;

    bool operator==(const PurchaseProgress&) const = default;
};
BOOST_DESCRIBE_STRUCT(PurchaseProgress, (), (Id, PurchasedCount))

}  // namespace common
