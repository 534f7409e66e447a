/*
 * Keeps a list of scenes and adds one offset to the local position of their roots, so children
 * follow through their parents. A scene's entry holds a raw pointer and a hook on the scene's
 * lifetime that erases the entry when that lifetime ends.
 */
#include "engine/scene/OriginShift.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

OriginShift& OriginShift::Of(World& world) {
    if (auto* shift = world.FindSystem<OriginShift>()) return *shift;
    return world.AddSystem<OriginShift>();
}

void OriginShift::Include(Scene& scene) {
    if (Moves(scene) || scene.Unloaded()) return;
    Scene* moved = &scene;
    _scenes.push_back({moved, std::make_unique<OnEnd>(scene.Life(), [this, moved] {
                           std::erase_if(_scenes, [moved](const Member& member) { return member.Moved == moved; });
                       })});
}

bool OriginShift::Moves(const Scene& scene) const {
    return std::ranges::any_of(_scenes, [&scene](const Member& member) { return member.Moved == &scene; });
}

void OriginShift::KeepRootsWhere(std::function<bool(const Node&)> test) {
    _kept.push_back(std::move(test));
}

void OriginShift::Shift(const glm::vec3& offset) {
    if (offset == glm::vec3(0)) return;
    for (const Member& member : _scenes)
        for (std::size_t i = 0; i < member.Moved->RootCount(); ++i) {
            Node& root = member.Moved->Root(i);
            // The tests run afresh for each root at each shift, and one match is enough to leave a
            // root in place.
            if (std::ranges::any_of(_kept, [&root](const auto& test) { return test(root); })) continue;
            root.SetLocalPosition(root.LocalPosition() + offset);
        }
    _total += glm::dvec3(offset);
    ++_count;
    // Raised last, so a listener sees moved roots and a total and count that already include this
    // offset.
    _shifted.OnNext(offset);
}

}  // namespace engine
