/*
 * Switches a slot's parts by toggling the active state of their nodes, remembers the shown one,
 * and places the slot relative to the root model.
 */
#include "game/shared/details/CarDetailPlacement.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/Node.h"

namespace game::shared {

void CarDetailPlacement::SetDetailWithId(std::int32_t id) {
    for (const engine::Handle<CarDetail>& detail : _details)
        if (CarDetail* found = detail.Get(); found && found->Id == id) return SetDetail(*found);
    throw std::invalid_argument(fmt::format("Detail with id {} not found", id));
}

void CarDetailPlacement::SetDetail(CarDetail& detail) {
    // `detail` is normally in this list and gets hidden too, so it must be activated after the
    // loop.
    for (const engine::Handle<CarDetail>& other : _details)
        if (CarDetail* part = other.Get()) part->GetNode().SetActive(false);
    detail.GetNode().SetActive(true);
    _currentDetail = &detail;
}

void CarDetailPlacement::SetInLocalPosition(const DetailPlacementData& placementData) {
    engine::Node* root = _rootModel.Get();
    if (!root) return;
    // The pose is composed from the root's: with an unrotated, unscaled root at (10, 0, 0),
    // `Position` (0, 1, 0) puts the slot at (10, 1, 0).
    GetNode().SetPose(root->TransformPoint(placementData.Position),
                      root->Rotation() * engine::Node::EulerToQuat(placementData.Rotation));
}

bool CarDetailPlacement::HasDetail(std::int32_t id) const {
    for (const engine::Handle<CarDetail>& detail : _details)
        if (const CarDetail* found = detail.Get(); found && found->Id == id) return true;
    return false;
}

}  // namespace game::shared
