// Fired on the application's signal bus after every change of a balance through the resource service.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include "common/data/configs/ResourceType.h"

namespace game::shared {

/// The producer keeps one and refills it for every fire, so a listener that keeps it sees later refills.
class ResourcesChangedSignal final {
public:
    common::ResourceType Resource = common::ResourceType::Unknown;
    /// The balance after the change; -1 until first refilled.
    boost::multiprecision::cpp_int Count = -1;

    ResourcesChangedSignal& Refresh(common::ResourceType resource, const boost::multiprecision::cpp_int& count) {
        Resource = resource;
        Count = count;
        return *this;
    }
};

}  // namespace game::shared
