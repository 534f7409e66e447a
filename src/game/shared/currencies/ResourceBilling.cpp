/*
 * Pays a fixed price out of a Resource looked up on first use, and raises the success event only
 * after the new balance is saved.
 */
#include "game/shared/currencies/ResourceBilling.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "game/shared/currencies/ResourceService.h"

namespace game::shared {

void ResourceBilling::Price(std::int32_t price) {
    // Stored before the event, because PriceTextSetter reads Price() back and ignores the
    // argument.
    _price = price;
    _onPriceChanged.OnNext(price);
}

shared::Resource* ResourceBilling::Currency() {
    if (!_resource) _resource = ResourceService::SharedResource(_resourceType);
    // A failed lookup is not remembered, so a later call tries again once the table exists.
    if (!_resource) throw std::invalid_argument(fmt::format("Resource {} not found", engine::EnumName(_resourceType)));
    return _resource;
}

bool ResourceBilling::IsCanConsume() {
    return Currency()->IsCanConsume(_price);
}

void ResourceBilling::Buy() {
    if (!IsActive) return;
    shared::Resource& currency = *Currency();
    if (!currency.IsCanConsume(_price)) {
        _onPurchaseFailed.OnNext();
        return;
    }
    currency.ChangeCountValue(currency.Count() - _price);
    _onPurchaseSucceeded.OnNext();
}

}  // namespace game::shared
