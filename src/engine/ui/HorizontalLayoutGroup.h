// Places its node's children in a row, first child on the left.
#pragma once

#include <boost/describe.hpp>

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}

private:
    BOOST_DESCRIBE_CLASS(HorizontalLayoutGroup, (LinearLayoutGroup), (), (), ())
};

}  // namespace engine
