// One alternative part of a car's detail slot, such as one of its front bumpers.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>

#include "engine/scene/Component.h"

namespace game::shared {

class CarDetail final : public engine::Component {
public:
    /// The option's id within its slot: the `InsidePlacementDetailId` of its `DetailConfig`; -1 unset.
    std::int32_t Id = -1;

    BOOST_DESCRIBE_CLASS(CarDetail, (engine::Component), (Id), (), ())
};

}  // namespace game::shared
