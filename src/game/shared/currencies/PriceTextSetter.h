// Shows the price of a fixed-price purchase on its labels, and keeps it shown when the price changes.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/async/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/shared/currencies/ResourceBilling.h"

namespace engine {
class Label;
}

namespace game::shared {

/// Writes the price as a plain decimal number into each of its labels that is set.
class PriceTextSetter final : public engine::Component {
public:
    engine::Handle<ResourceBilling> Billing;
    engine::Handle<engine::Label> Text;
    /// A second label, e.g. one standing in the scene beside the thing for sale.
    engine::Handle<engine::Label> WorldText;

    void SetPriceToText();
    /// The price-changed handler: rewrites the labels from the billing, whatever the argument.
    void ResourceBilling_OnPriceChanged(std::int32_t price);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _isSetPriceOnStart = true;
    engine::Subscription _priceChanges;

    BOOST_DESCRIBE_CLASS(PriceTextSetter, (engine::Component), (Billing, Text, WorldText), (), (_isSetPriceOnStart))
};

}  // namespace game::shared
