// The local stand-in for install attribution: each connect is a line in the log.
#pragma once

#include "common/platform/attribution/IAttributionSdk.h"
#include "engine/inject/Deps.h"

namespace common {

class LoggedAttributionSdk final : public IAttributionSdk {
public:
    using Interfaces = engine::Implements<IAttributionSdk>;

    void Connect(std::string_view sdkKey) override;
    int Connects() const { return _connects; }

private:
    int _connects = 0;
};

}  // namespace common
