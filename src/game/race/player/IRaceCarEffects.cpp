/*
 * Finds the effects in a subtree depth first: a node's own live components are tried before its
 * children, and the first child branch with a match ends the search.
 */
#include "game/race/player/IRaceCarEffects.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace game::race {

IRaceCarEffects* FindCarEffects(const engine::Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        engine::Component& component = node.ComponentAt(i);
        if (auto* effects = dynamic_cast<IRaceCarEffects*>(&component); effects && component.Alive()) return effects;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (IRaceCarEffects* effects = FindCarEffects(node.Child(i))) return effects;
    return nullptr;
}

}  // namespace game::race
