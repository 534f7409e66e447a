// The game's in-app purchases: indexes the authored products and starts the purchasing service with them.
#pragma once

#include <string_view>

#include "common/platform/purchasing/IAPProvider.h"
#include "engine/async/Task.h"
#include "engine/inject/Deps.h"

namespace common {

class IStaticDataService;
class IPlayerProgressProvider;

/// Only start-up reaches it; no screen starts a purchase and nothing is credited (see IAPProvider).
class IAPService final {
public:
    using Inject = engine::Deps<IAPProvider&, IStaticDataService&, IPlayerProgressProvider&>;

    IAPService(IAPProvider& provider, IStaticDataService& staticData, IPlayerProgressProvider& progress);

    /// Indexes "Product Config" by id, then completes with the provider's start. Two products with one id fail it
    /// with std::invalid_argument "Product {0} is listed twice in Product Config".
    engine::Task<> Initialize();
    void StartPurchase(std::string_view id);
    /// Counts the bought product in the saved progress and completes it. std::invalid_argument
    /// "Product config for id {0} does not exist" for a product outside the catalogue.
    ProcessingResult ProcessResult(const StoreProduct& product);

    const IAPProvider::ProductTable& Products() const { return _products; }

private:
    IAPProvider* _provider;
    IStaticDataService* _staticData;
    IPlayerProgressProvider* _progress;
    IAPProvider::ProductTable _products;
};

}  // namespace common
