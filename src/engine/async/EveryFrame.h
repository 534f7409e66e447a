// A stream that fires once a frame, for countdowns and per-frame checks that belong to a subscription.
#pragma once

#include "engine/async/Stream.h"

namespace engine {

/// Sends the frame's scaled seconds (`Time::DeltaTime`, 0 while time is paused) at the world's `Phase::Frame`
/// hooks, from the frame after the one in which it was subscribed. Subscribing needs a current world and adds one
/// frame hook there; disposing removes it. A world that ends takes its subscriptions with it. Nothing is allocated
/// per frame.
Stream<float> EveryFrame();

}  // namespace engine
