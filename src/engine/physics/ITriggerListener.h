// What a component implements to hear about trigger overlaps of the colliders on its node or below it.
#pragma once

namespace engine {

class Collider;

/// Implemented by a Component. A pair touches when at least one of its colliders is a trigger; both sides are told,
/// each listener on a collider's node and on that node's parents, after the physics step that found the change:
/// exits first, then enters, then stays. `other` is the collider of the other side. A listener may destroy nodes or
/// switch colliders off; nothing is then delivered for what it removed. A collider that is switched off, or whose
/// node is deactivated, sends exits at the next step; one that is destroyed sends none.
class ITriggerListener {
public:
    /// The first step the pair touches (a sweep between steps counts, so a fast pass still enters once).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Each later step it still touches.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// The first step it no longer touches, or after either collider was switched off.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

}  // namespace engine
