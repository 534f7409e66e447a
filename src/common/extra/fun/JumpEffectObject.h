// Makes its node hop on `Play`.
#pragma once

#include <boost/describe.hpp>

#include "common/extra/fun/TweenEffectObject.h"
#include "common/extra/fun/TweenEffects.h"

namespace common {

/// `Play` during a hop starts a second one beside it, as the moves add up; `Stop` ends the last one held.
class JumpEffectObject final : public TweenEffectObject {
public:
    const TweenEffect& Effect() const override { return _jump; }
    engine::TweenHandle Play() override;
    /// Rewinds and ends the hop held, whatever `fastStop` asks.
    void Stop(bool fastStop) override;

private:
    Jump _jump;

    BOOST_DESCRIBE_CLASS(JumpEffectObject, (TweenEffectObject), (), (), (_jump))
};

}  // namespace common
