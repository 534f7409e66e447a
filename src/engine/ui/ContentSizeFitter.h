// Sizes its node to what its content asks for: a text to its words, a list to its items.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

BOOST_DEFINE_ENUM_CLASS(FitMode, Unconstrained, MinSize, PreferredSize)

/// Each layout pass, before the node's children are placed, sets the fitted axes of its size (keeping its anchors).
/// The height is fitted at the width the node has then. Switched off, it leaves the size as it last set it.
class ContentSizeFitter final : public Component {
public:
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    void Fit(RectTransform& rect) const;

private:
    BOOST_DESCRIBE_CLASS(ContentSizeFitter, (Component), (HorizontalFit, VerticalFit), (), ())
};

}  // namespace engine
