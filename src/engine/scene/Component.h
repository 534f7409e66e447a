// Behaviour attached to a node: the engine calls it as its node becomes active, each frame and each physics step.
#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

class Node;
class World;

/// Callbacks run in this order: `Awake` once when the node is first active (before the instantiation that made it
/// returns), `OnEnable` each time it becomes active and enabled, `Start` once before its first step or frame, then
/// `FixedUpdate` each physics step, `Update` each frame and `LateUpdate` after every `Update`; `OnDisable` when it
/// stops being active and enabled, `OnDestroy` when destroyed (if it was ever awake). A component that does not
/// override `Update`, `FixedUpdate` or `LateUpdate` costs nothing per frame after its first.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    World& GetWorld() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its node active in the hierarchy.
    bool ActiveAndEnabled() const { return _registered; }

    template <typename T>
    T* GetComponent() const;

    /// Destroys this component at once (callbacks, owned work) and frees it at the end of the frame.
    void Destroy();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _skip |= SkipUpdate; }
    virtual void FixedUpdate() { _skip |= SkipFixedUpdate; }
    virtual void LateUpdate() { _skip |= SkipLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class World;
    enum : unsigned char { SkipUpdate = 1, SkipFixedUpdate = 2, SkipLateUpdate = 4 };

    void Register();
    void Unregister();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _registered = false;      // OnEnable ran and OnDisable has not.
    unsigned char _skip = 0;       // Callbacks found not overridden.
    int _slots[3] = {-1, -1, -1};  // Places in the world's update, step and late lists.
    int _startSlot = -1;
};

}  // namespace engine

// `GetComponent` is defined with the node; bringing it in here means no file can use the declaration alone.
#include "engine/scene/Node.h"  // IWYU pragma: export
