// One detail slot of a player car: its category, its alternative parts (one shown) and where it moves when other
// categories change.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <map>
#include <vector>

#include "common/data/configs/DetailCategory.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/shared/details/CarDetail.h"
#include "game/shared/details/DetailPlacementData.h"

namespace engine {
class Node;
}

namespace game::shared {

/// Before the first fitting every alternative keeps the active state it has in the model.
class CarDetailPlacement final : public engine::Component {
public:
    /// Another category → that category's detail id → where this slot goes when that detail is fitted.
    using CategoryPlacementTable = std::map<common::DetailCategory, std::map<std::int32_t, DetailPlacementData>>;

    common::DetailCategory Category = common::DetailCategory::None;
    CategoryPlacementTable CategoryPlacements;

    /// Shows the first alternative with that id; std::invalid_argument "Detail with id {0} not found" when none has.
    void SetDetailWithId(std::int32_t id);
    /// Hides every alternative in list order, then shows `detail`.
    void SetDetail(CarDetail& detail);
    /// Moves the slot to `Position` in the root model's space and turns it to the root model's rotation followed by
    /// `Rotation`.
    void SetInLocalPosition(const DetailPlacementData& placementData);
    /// Whether an alternative has that id.
    bool HasDetail(std::int32_t id) const;

    /// Null until the first fitting.
    CarDetail* CurrentDetail() const { return _currentDetail.Get(); }
    const std::vector<engine::Handle<CarDetail>>& Details() const { return _details; }

private:
    engine::Handle<engine::Node> _rootModel;
    std::vector<engine::Handle<CarDetail>> _details;
    engine::Handle<CarDetail> _currentDetail;

    BOOST_DESCRIBE_CLASS(CarDetailPlacement, (engine::Component), (Category, CategoryPlacements), (),
                         (_rootModel, _details))
};

}  // namespace game::shared
