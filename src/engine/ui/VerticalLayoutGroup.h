// Places its node's children in a column, first child at the top.
#pragma once

#include <boost/describe.hpp>

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}

private:
    BOOST_DESCRIBE_CLASS(VerticalLayoutGroup, (LinearLayoutGroup), (), (), ())
};

}  // namespace engine
