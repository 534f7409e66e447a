// Plays an effect when a finger comes down on its node.
#pragma once

#include <boost/describe.hpp>

#include "common/extra/fun/TweenEffectObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace common {

/// Left unset, the effect is the first effect component of its own node, taken as it wakes.
class TapTweenEffect final : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Handle<TweenEffectObject> TweenEffectObjectRef;

    void OnPointerDown(engine::PointerEvent& event) override;

private:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(TapTweenEffect, (engine::Component), (TweenEffectObjectRef), (), ())
};

}  // namespace common
