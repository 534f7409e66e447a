// What an opened store offers: starting a purchase and finishing one; and its extensions.
#pragma once

#include <string_view>

#include "common/platform/purchasing/StoreTypes.h"

namespace common {

class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

/// Store-specific extras (restoring, receipts); the game uses none.
class IStoreExtensions {
public:
    virtual ~IStoreExtensions() = default;
};

}  // namespace common
