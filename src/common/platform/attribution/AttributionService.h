// Tells the install-attribution service that the game started, at start-up and each time it comes back from the
// background.
#pragma once

#include <boost/describe.hpp>

#include <string>

#include "engine/inject/LifecycleHooks.h"
#include "engine/scene/Component.h"

namespace common {

class IAttributionSdk;

/// A component of the persistent object "[Attribution Service]", made from its template by the composition root,
/// which gives it the service with Construct and binds it for the initialise hook. Before that hook, coming back
/// from the background connects nothing.
class AttributionService final : public engine::Component, public engine::IInitializable {
public:
    /// The injection method; `sdk` must outlive the component.
    void Construct(IAttributionSdk& sdk) { _sdk = &sdk; }

    /// Connects, then counts as initialised.
    void Initialize() override;
    void AttributionConnect();
    /// From the device: connects again when resuming (`paused` false) after the initialise hook.
    void OnApplicationPause(bool paused);

private:
    void Awake() override;
    void OnDestroy() override;

    /// The attribution service's application key, set on the template; ships empty.
    std::string _sdkKey;
    bool _initialized = false;
    IAttributionSdk* _sdk = nullptr;
    int _pauseListener = 0;

    BOOST_DESCRIBE_CLASS(AttributionService, (Component), (), (), (_sdkKey))
};

}  // namespace common
