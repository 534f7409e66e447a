/*
 * Copies the authored products into a checked catalogue, then starts the provider with it. The
 * same catalogue later resolves a bought product's id back to its authored data, so Initialize
 * must have filled it before ProcessResult can succeed.
 */
#include "common/platform/purchasing/IAPService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/data/staticdata/IStaticDataService.h"

namespace common {

IAPService::IAPService(IAPProvider& provider, IStaticDataService& staticData, IPlayerProgressProvider& progress)
    : _provider(&provider), _staticData(&staticData), _progress(&progress) {}

engine::Task<> IAPService::Initialize() {
    IAPProvider::ProductTable products;
    // Without a config the catalogue is empty, and the provider is started all the same.
    if (const common::ProductConfig* config = _staticData->ProductConfig()) {
        for (const ProductData& product : config->Products) {
            // Compares with the products accepted so far: for ids a, b, a the third finds the
            // first and throws. The provider is then not started, and the previous catalogue stays
            // as it was.
            const bool listed = std::any_of(products.begin(), products.end(),
                                            [&](const ProductData& other) { return other.Id == product.Id; });
            if (listed) throw std::invalid_argument("Product " + product.Id + " is listed twice in Product Config");
            products.push_back(product);
        }
    }
    // Moved into the member before the await, since the provider takes the table by reference and
    // the member lasts as long as the service.
    _products = std::move(products);
    co_await _provider->Initialize(_products);
}

void IAPService::StartPurchase(std::string_view id) {
    _provider->StartPurchase(id);
}

ProcessingResult IAPService::ProcessResult(const StoreProduct& product) {
    const auto found = std::find_if(_products.begin(), _products.end(),
                                    [&](const ProductData& data) { return data.Id == product.Id; });
    if (found == _products.end())
        throw std::invalid_argument("Product config for id " + product.Id + " does not exist");
    // Saved before Complete is returned, so an exception from the save means the purchase is not
    // reported as complete.
    _progress->SavePurchase(*found);
    return ProcessingResult::Complete;
}

}  // namespace common
