// The full-screen layer that hides a scene change: opaque at once, and fading out over a second of real time.
#pragma once

#include <boost/describe.hpp>

#include "common/framework/scenes/ILoadingCurtain.h"
#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"  // Complete, for content to fill the handles.
#include "engine/ui/RectTransform.h"

namespace common {

/// On the persistent root "[Loading Curtain]". `_curtain` is a group on a child node, which is what shows and hides,
/// so this component keeps running while the curtain is down. It starts hidden (inactive, alpha 0). The fade belongs
/// to this component rather than to a scene, so a scene change does not cut it short, and it runs on real time,
/// whatever the game's time scale. A fade that is stopped runs no completion: a `Show` during one leaves the curtain
/// up and opaque.
class LoadingCurtain final : public engine::Component, public ILoadingCurtain {
public:
    static constexpr float FadeSeconds = 1.0f;

    void Show() override;
    /// Does not activate the curtain first: from hidden, the fade runs on the inactive node and ends hidden.
    void Hide() override;
    void HideImmediate() override;

private:
    void Awake() override { HideImmediate(); }
    /// Scrolls the road stripes while the curtain is up.
    void Update() override;

    engine::Handle<engine::CanvasGroup> _curtain;
    engine::TweenHandle _tween;                      // The running fade; empty when none.
    engine::Handle<engine::RectTransform> _stripes;  // Optional; its stripes repeat every `_stripeSpacing`.
    float _stripeSpeed = 240;                        // Canvas units per real second, leftwards.
    float _stripeSpacing = 120;                      // Canvas units.
    float _stripeOffset = 0;

    BOOST_DESCRIBE_CLASS(LoadingCurtain, (Component), (), (), (_curtain, _stripes, _stripeSpeed, _stripeSpacing))
};

}  // namespace common
