// The local stand-in for the purchasing service's core: starting it is a line in the log.
#pragma once

#include "common/platform/purchasing/IPurchasingCore.h"
#include "engine/inject/Deps.h"

namespace common {

class LoggedPurchasingCore final : public IPurchasingCore {
public:
    using Interfaces = engine::Implements<IPurchasingCore>;

    engine::Task<> StartServices(CoreServicesOptions options) override;
    int Starts() const { return _starts; }

private:
    int _starts = 0;
};

}  // namespace common
