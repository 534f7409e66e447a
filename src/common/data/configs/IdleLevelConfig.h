// The road of the idle mode: the road part templates it is built from.
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "common/data/ids/IdConfigAsset.h"
#include "engine/assets/TemplateRef.h"

namespace common {

class IdleLevelConfig final : public IdConfigAsset {
public:
    IdleLevelConfig() = default;
    explicit IdleLevelConfig(std::int32_t id) : IdConfigAsset(id) {}

    /// Road part templates, in order; the project's idle sectors are added after them.
    std::vector<engine::TemplateRef> Tracks;

    BOOST_DESCRIBE_CLASS(IdleLevelConfig, (IdConfigAsset), (Tracks), (), ())
};

}  // namespace common
