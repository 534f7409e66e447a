/*
 * Turns the authored products into a store configuration, keeps it, and then waits for the core
 * services to start. Purchases go through the controller that OnInitialized hands over; until then
 * a request ends as a warning. The remaining callbacks only write to the log and change no state.
 */
#include "common/platform/purchasing/IAPProvider.h"

#include <string>

#include "common/framework/logging/TesselLogger.h"
#include "common/platform/purchasing/IAPConstants.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace common {

engine::Task<> IAPProvider::Initialize(const ProductTable& products) {
    CoreServicesOptions options{std::string(IAPConstants::ProductionEnvironment)};
    // Starts from an empty product list, so a second Initialize replaces the catalogue instead of
    // adding to it.
    StoreConfiguration configuration{std::string(IPurchasingCore::StandardModule), {}};
    // The table is a reference, so it must stay alive until this loop has copied the ids and
    // types, which happens before the await.
    for (const ProductData& product : products) configuration.AddProduct(product.Id, product.ProductType);
    // Stored before the await, so Configuration() is already filled while the services are
    // starting, or if their start fails.
    _configuration = std::move(configuration);
    co_await _core->StartServices(std::move(options));
}

void IAPProvider::StartPurchase(std::string_view id) {
    // The pointer is the only sign that a store exists; a request made without one is dropped, not
    // queued for later.
    if (_controller)
        _controller->InitiatePurchase(id);
    else
        TesselLogger::LogWarning("IAP: no store to buy " + std::string(id));
}

void IAPProvider::OnInitialized(IStoreController& controller, IStoreExtensions& extensions) {
    _controller = &controller;
    _extensions = &extensions;
}

void IAPProvider::OnInitializeFailed(StoreFailureReason reason, std::string_view message) {
    engine::Log::Error("IAP: error message: {}", message);
    // Delegates to the shorter overload, so a failure with a message gives two error lines: the
    // message, then the reason.
    OnInitializeFailed(reason);
}

void IAPProvider::OnInitializeFailed(StoreFailureReason reason) {
    engine::Log::Error("IAP: failed to initialize: {}", engine::EnumName(reason));
}

void IAPProvider::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    engine::Log::Info("<color=#FF4040>IAP: product {} purchase failed: {}</color>", product.Id,
                      engine::EnumName(reason));
}

ProcessingResult IAPProvider::ProcessPurchase(const PurchaseEvent& purchase) {
    engine::Log::Info("<color=#40FF40>IAP: product {} purchase succeeded</color>", purchase.Product.Id);
    return ProcessingResult::Complete;
}

}  // namespace common
