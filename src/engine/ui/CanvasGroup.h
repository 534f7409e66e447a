// Fades, blocks or disables a whole subtree of UI at once.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// Groups nest: alphas multiply and the switches are anded with the groups above, unless `IgnoreParentGroups`.
/// Blocking does not depend on alpha: a group faded to 0 that blocks still stops every touch below it.
class CanvasGroup final : public Component {
public:
    /// 0..1, multiplies every graphic below.
    float Alpha = 1.0f;
    /// Off, no graphic below takes touches: they pass through to what lies underneath.
    bool BlocksRaycasts = true;
    /// Off, every control below shows its disabled look and ignores touches (which it still blocks).
    bool Interactable = true;
    bool IgnoreParentGroups = false;

private:
    BOOST_DESCRIBE_CLASS(CanvasGroup, (Component), (Alpha, BlocksRaycasts, Interactable, IgnoreParentGroups), (), ())
};

}  // namespace engine
