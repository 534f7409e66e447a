// The in-app purchasing service's core: it must be started before a store can be opened.
#pragma once

#include <string_view>

#include "common/platform/purchasing/StoreTypes.h"
#include "engine/async/Task.h"

namespace common {

class IPurchasingCore {
public:
    /// The module of the platform's own store.
    static constexpr std::string_view StandardModule = "standard";

    virtual ~IPurchasingCore() = default;
    virtual engine::Task<> StartServices(CoreServicesOptions options) = 0;
};

}  // namespace common
