// A node of a scene: a name, a transform, children and components.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;
class World;

/// Owned by its parent, or by its scene when it is a root. Destroying a node destroys its subtree at once (callbacks
/// and owned work), while the memory stays until the end of the frame. Space is left-handed: x right, y up, z
/// forward; Euler angles are degrees applied z, then x, then y.
class Node final : public Object {
public:
    Node(Scene& scene, std::string name);
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& GetScene() const { return *_scene; }
    World& GetWorld() const;

    // Hierarchy.
    Node* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children[index]; }
    Node& CreateChild(std::string name);
    /// With `keepWorldPose` the node stays where it is on screen. A null parent makes it a root of `scene`, or of
    /// its own scene when none is given.
    void SetParent(Node* parent, bool keepWorldPose = true, Scene* scene = nullptr);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// "A/B/C" below this node; empty segments are ignored. Inactive nodes are found too.
    Node* Find(std::string_view path) const;
    /// The first node of that name in the subtree, depth first, this node included.
    Node* FindInSubtree(std::string_view name);
    /// "Root/A/B" from the scene's root.
    std::string Path() const;
    bool IsDescendantOf(const Node& other) const;

    // Activity.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && found->Alive()) return found;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const {
        for (const Node* node = this; node; node = node->_parent)
            if (T* found = node->GetComponent<T>()) return found;
        return nullptr;
    }
    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components[index]; }

    /// Destroys the subtree now and frees it at the end of the frame.
    void Destroy();

    // Transform, local to the parent.
    const glm::vec3& LocalPosition() const { return _position; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return _rotation; }
    void SetLocalRotation(const glm::quat& rotation);
    /// Reads back what was set while the rotation has not been changed otherwise; else in 0..360.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return _scale; }
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalPose(const glm::vec3& position, const glm::quat& rotation);

    // Transform, in the world.
    glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    glm::vec3 LossyScale() const;
    void SetPose(const glm::vec3& position, const glm::quat& rotation);
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 TransformPoint(const glm::vec3& point) const { return glm::vec3(LocalToWorld() * glm::vec4(point, 1)); }
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const {
        return glm::vec3(WorldToLocal() * glm::vec4(point, 1));
    }
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const {
        return glm::inverse(Rotation()) * direction;
    }
    void LookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
    /// Changes whenever this node's world pose may have changed.
    std::uint32_t PoseVersion() const { return _poseVersion; }

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    /// Degrees in 0..360, the inverse of `EulerToQuat`.
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

private:
    friend class Scene;
    friend class World;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void MarkPoseChanged();
    void RefreshActivity(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();
    void DestroyTree();
    void MoveToScene(Scene& scene);
    std::unique_ptr<Node> DetachOwned();

    std::string _name;
    Scene* _scene;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // Set as the node joins an active parent or scene.

    glm::vec3 _position{0};
    glm::quat _rotation{1, 0, 0, 0};
    glm::vec3 _scale{1};
    glm::vec3 _euler{0};
    bool _eulerValid = true;  // `_euler` is what set `_rotation`.
    mutable glm::mat4 _localToWorld{1};
    mutable bool _worldDirty = true;
    std::uint32_t _poseVersion = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return _node->GetComponent<T>();
}

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : _children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& component : _components)
        if (auto* found = dynamic_cast<T*>(component.get()); found && found->Alive()) out.push_back(found);
    for (const auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine
