// Overrides the sizes that layout groups and fitters see for one node, or leaves the node out of its group's layout.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"

namespace engine {

/// Units; a negative value leaves that size to the node's texts, images and groups. Switched off, it overrides
/// nothing.
class LayoutElement final : public Component {
public:
    bool IgnoreLayout = false;
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibleWidth = -1;
    float FlexibleHeight = -1;

private:
    BOOST_DESCRIBE_CLASS(LayoutElement, (Component),
                         (IgnoreLayout, MinWidth, MinHeight, PreferredWidth, PreferredHeight, FlexibleWidth,
                          FlexibleHeight),
                         (), ())
};

}  // namespace engine
