// The records the in-app purchasing service and the game exchange: products, failures, results, start options.
#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

#include "common/data/configs/ProductType.h"

namespace common {

enum class StoreFailureReason { Unavailable, NoProducts, UnknownApp };
BOOST_DESCRIBE_ENUM(StoreFailureReason, Unavailable, NoProducts, UnknownApp)

enum class PurchaseFailureReason { Cancelled, PaymentDeclined, ProductUnavailable, DuplicateTransaction, Unknown };
BOOST_DESCRIBE_ENUM(PurchaseFailureReason, Cancelled, PaymentDeclined, ProductUnavailable, DuplicateTransaction,
                    Unknown)

/// What the game answers to a bought product: Complete tells the store to finish the transaction.
enum class ProcessingResult { Complete, Pending };
BOOST_DESCRIBE_ENUM(ProcessingResult, Complete, Pending)

/// A product as the store knows it.
struct StoreProduct {
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

/// A purchase the store reports as paid.
struct PurchaseEvent {
    StoreProduct Product;
};

/// How the purchasing service's core starts.
struct CoreServicesOptions {
    std::string EnvironmentName;
};

/// The catalogue a store would be opened with.
struct StoreConfiguration {
    std::string Module;
    std::vector<StoreProduct> Products;

    void AddProduct(std::string id, ProductType type) { Products.push_back({std::move(id), type}); }
};

}  // namespace common
