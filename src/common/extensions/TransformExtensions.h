// Shorthands on a node's transform: one coordinate or scale axis set, a 2D look direction, and child lookups.
#pragma once

#include <cstddef>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <type_traits>
#include <vector>

#include "engine/scene/Node.h"

namespace common {

/// Each setter reads the current value and writes it back with the named parts replaced.
struct TransformExtensions final {
    /// Local rotation about z only, by atan2(direction.y, direction.x) in degrees.
    static void LookAt2DDirectionLocal(engine::Node& me, const glm::vec2& direction);
    static void SetInPosition(engine::Node& t, const glm::vec3& position) { t.SetPosition(position); }
    static void SetInLocalPosition(engine::Node& t, const glm::vec3& position) { t.SetLocalPosition(position); }
    /// World rotation from Euler degrees (z, then x, then y).
    static void SetRotation(engine::Node& t, const glm::vec3& eulerAngles) { t.SetEulerAngles(eulerAngles); }
    // World position.
    static void SetX(engine::Node& t, float value);
    static void SetY(engine::Node& t, float value);
    static void SetZ(engine::Node& t, float value);
    static void SetXY(engine::Node& t, float xValue, float yValue);
    // Local position.
    static void SetLocalX(engine::Node& t, float value);
    static void SetLocalY(engine::Node& t, float value);
    static void SetLocalZ(engine::Node& t, float value);
    static void SetLocalScale(engine::Node& t, float value) { t.SetLocalScale(glm::vec3(value)); }
    static void SetLocalScaleY(engine::Node& t, float value);
    static void SetLocalScale(engine::Node& t, const glm::vec3& value) { t.SetLocalScale(value); }
    static void ResetScale(engine::Node& t) { t.SetLocalScale(glm::vec3(1)); }

    /// What identifies an object for `GetComponentsInChildrenOnly`: equal only for the very same object.
    static std::size_t IdentityHash(const engine::Object& object) {
        return std::hash<const engine::Object*>{}(&object);
    }

    /// Every T on `t`'s node and all its descendants (inactive ones too with `includeInactive`), less whichever is
    /// `t` itself. With T = engine::Node that is the descendant nodes; a component is never its node, so with a
    /// component type the node's own components are kept.
    template <typename T>
    static std::vector<T*> GetComponentsInChildrenOnly(const engine::Node& t, bool includeInactive) {
        return Without(Collect<T>(t, includeInactive), IdentityHash(t));
    }
    /// Every T on the active objects of `t`'s hierarchy, less the one whose `IdentityHash` is `rootObjectHash`.
    template <typename T>
    static std::vector<T*> GetComponentsInChildrenOnly(const engine::Node& t, std::size_t rootObjectHash) {
        return Without(Collect<T>(t, false), rootObjectHash);
    }

private:
    template <typename T>
    static std::vector<T*> Collect(const engine::Node& t, bool includeInactive) {
        std::vector<T*> found;
        if constexpr (std::is_same_v<T, engine::Node>) {
            CollectNodes(const_cast<engine::Node&>(t), includeInactive, found);
        } else {
            t.GetComponentsInChildren(found, includeInactive);
        }
        return found;
    }
    static void CollectNodes(engine::Node& node, bool includeInactive, std::vector<engine::Node*>& out) {
        if (!includeInactive && !node.ActiveInHierarchy()) return;
        out.push_back(&node);
        for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectNodes(node.Child(i), includeInactive, out);
    }
    template <typename T>
    static std::vector<T*> Without(std::vector<T*> found, std::size_t hash) {
        std::erase_if(found, [hash](T* item) { return IdentityHash(*item) == hash; });
        return found;
    }
};

}  // namespace common
