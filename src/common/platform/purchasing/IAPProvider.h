// Prepares the store catalogue with the purchasing service, and listens to the store.
#pragma once

#include <string_view>
#include <vector>

#include "common/data/configs/ProductConfig.h"
#include "common/platform/purchasing/IPurchasingCore.h"
#include "common/platform/purchasing/IStoreController.h"
#include "engine/async/Task.h"
#include "engine/inject/Deps.h"

namespace common {

/// The catalogue is built but never handed to the purchasing service, so the store never opens: its callbacks do
/// not run, the controller stays none, StartPurchase has nothing to ask and nothing is ever bought or credited.
class IAPProvider final {
public:
    using Inject = engine::Deps<IPurchasingCore&>;
    /// The products in their authored order, ids unique.
    using ProductTable = std::vector<ProductData>;

    explicit IAPProvider(IPurchasingCore& core) : _core(&core) {}

    /// Builds the store configuration from `products` and starts the core services in the production environment;
    /// completes when they have started.
    engine::Task<> Initialize(const ProductTable& products);
    /// Asks the store to buy the product, when there is a store.
    void StartPurchase(std::string_view id);

    // Store callbacks. The objects must outlive the provider.
    void OnInitialized(IStoreController& controller, IStoreExtensions& extensions);
    void OnInitializeFailed(StoreFailureReason reason, std::string_view message);
    void OnInitializeFailed(StoreFailureReason reason);
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason);
    /// Logs the purchase and completes it; nothing is credited.
    ProcessingResult ProcessPurchase(const PurchaseEvent& purchase);

    /// The catalogue of the last Initialize.
    const StoreConfiguration& Configuration() const { return _configuration; }

private:
    IPurchasingCore* _core;
    IStoreController* _controller = nullptr;  // None until the store reports that it is initialised.
    IStoreExtensions* _extensions = nullptr;
    StoreConfiguration _configuration;
};

}  // namespace common
