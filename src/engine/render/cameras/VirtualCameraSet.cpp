/*
 * Holds raw pointers to the joined cameras and scans them at each query, so a changed priority
 * counts at the next call.
 */
#include "engine/render/cameras/VirtualCameraSet.h"

#include <algorithm>

#include "engine/render/cameras/VirtualCamera.h"

namespace engine {

VirtualCameraSet& VirtualCameraSet::Of(World& world) {
    if (VirtualCameraSet* set = world.FindSystem<VirtualCameraSet>()) return *set;
    return world.AddSystem<VirtualCameraSet>();
}

VirtualCamera* VirtualCameraSet::Best() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : _cameras)
        if (!best || camera->Priority > best->Priority ||
            (camera->Priority == best->Priority && camera->_joinOrder > best->_joinOrder))
            best = camera;
    return best;
}

void VirtualCameraSet::Join(VirtualCamera& camera) {
    // Renewed even for a camera already listed, so joining again wins ties without adding a second
    // entry.
    camera._joinOrder = ++_joins;
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}

void VirtualCameraSet::Leave(VirtualCamera& camera) {
    std::erase(_cameras, &camera);
}

}  // namespace engine
