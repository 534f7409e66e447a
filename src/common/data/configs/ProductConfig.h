// The in-app products of the store catalogue.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "common/data/configs/ProductType.h"
#include "common/data/configs/ResourceType.h"
#include "common/extra/SerializationNameReceiver.h"

namespace common {

/// Named after its `Id`.
struct ProductData final : SerializationNameReceiver {
    /// The store's product identifier; the catalogue's key.
    std::string Id;
    std::int32_t Price = 0;                                             ///< Authored; no code reads it.
    common::ResourceType ResourceType = common::ResourceType::Unknown;  ///< Authored; no code reads it.
    common::ProductType ProductType = common::ProductType::Consumable;
    std::int32_t MaxPurchaseCount = 0;  ///< Authored; no code reads it.

    std::string ReceiveName() const override { return Id; }
};
BOOST_DESCRIBE_STRUCT(ProductData, (SerializationNameReceiver),
                      (Id, Price, ResourceType, ProductType, MaxPurchaseCount))

/// The asset at "Product Config".
struct ProductConfig {
    std::vector<ProductData> Products;
};
BOOST_DESCRIBE_STRUCT(ProductConfig, (), (Products))

}  // namespace common
