// A fixed price in one currency that a button in a scene can pay, with events for success and failure.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>

#include "common/data/configs/ResourceType.h"
#include "engine/async/Subject.h"
#include "engine/scene/Component.h"

namespace game::shared {

class Resource;

/// Pays straight from the shared currency table: the counters follow, but no `ResourcesChangedSignal` fires.
class ResourceBilling final : public engine::Component {
public:
    bool IsActive = true;

    std::int32_t Price() const { return _price; }
    /// Stores the price and raises the price-changed event with it.
    void Price(std::int32_t price);
    bool IsCanConsume();
    common::ResourceType ResourceType() const { return _resourceType; }

    const engine::Subject<>& OnPurchaseSucceeded() const { return _onPurchaseSucceeded; }
    const engine::Subject<>& OnPurchaseFailed() const { return _onPurchaseFailed; }
    const engine::Subject<std::int32_t>& OnPriceChanged() const { return _onPriceChanged; }

    /// Does nothing while not active; otherwise pays the price or raises the failure.
    void Buy();

private:
    shared::Resource* Currency();

    common::ResourceType _resourceType = common::ResourceType::Dollars;
    std::int32_t _price = 0;
    engine::Subject<> _onPurchaseSucceeded;
    engine::Subject<> _onPurchaseFailed;
    engine::Subject<std::int32_t> _onPriceChanged;
    shared::Resource* _resource = nullptr;  // Fetched on first use.

    BOOST_DESCRIBE_CLASS(ResourceBilling, (engine::Component), (IsActive), (), (_resourceType, _price))
};

}  // namespace game::shared
