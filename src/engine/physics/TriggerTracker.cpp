#include "engine/physics/TriggerTracker.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Past this many samples a step's sweep is thinned out; at car sizes that is over 50 units a step.
constexpr int MaxSamples = 64;

bool Overlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    btVector3 guess = ta.getOrigin() - tb.getOrigin();
    if (guess.fuzzyZero()) guess = btVector3(1, 0, 0);
    btGjkEpaSolver2::sResults results;
    // Distance measures between the shapes' cores; each shape reaches its margin further out. When the cores
    // meet, or the solver cannot tell (touching), it reports no separation.
    if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, results)) return true;
    return results.distance <= a.getMargin() + b.getMargin();
}

float TurnAngle(const glm::quat& from, const glm::quat& to) {
    const float cosine = std::min(std::abs(glm::dot(from, to)), 1.0f);
    return 2 * std::acos(cosine);
}

}  // namespace

void TriggerTracker::Update(PhysicsWorld& world) {
    _sweeps.clear();
    for (Collider* collider : world._colliders) {
        if (!collider->_shape) continue;
        Sweep sweep;
        sweep.Shape = collider;
        sweep.To = collider->WorldCenter();
        sweep.ToRotation = collider->WorldRotation();
        const bool jumped = !collider->_sweepValid || (collider->_attached && collider->_attached->_teleported) ||
                            glm::distance(sweep.To, collider->_sweepPosition) > world.MaxSweepDistance;
        sweep.From = jumped ? sweep.To : collider->_sweepPosition;
        sweep.FromRotation = jumped ? sweep.ToRotation : collider->_sweepRotation;
        sweep.Reach = collider->Reach();
        sweep.Thickness = collider->Thickness();
        sweep.Min = glm::min(sweep.From, sweep.To) - sweep.Reach;
        sweep.Max = glm::max(sweep.From, sweep.To) + sweep.Reach;
        _sweeps.push_back(sweep);
        collider->_sweepValid = true;
        collider->_sweepPosition = sweep.To;
        collider->_sweepRotation = sweep.ToRotation;
    }
    for (Rigidbody* body : world._bodies) body->_teleported = false;

    _touching.clear();
    for (const Sweep& first : _sweeps) {
        if (!first.Shape->IsTrigger) continue;
        for (const Sweep& second : _sweeps) {
            Collider& a = *first.Shape;
            Collider& b = *second.Shape;
            // A pair of triggers is met once, from the one with the lower id.
            if (&a == &b || (b.IsTrigger && b._id < a._id)) continue;
            if (&a.GetNode() == &b.GetNode() || (a._attached && a._attached == b._attached)) continue;
            if (!world.LayersCollide(a.Layer, b.Layer)) continue;
            if (glm::any(glm::lessThan(first.Max, second.Min)) || glm::any(glm::lessThan(second.Max, first.Min)))
                continue;
            if (!Touch(first, second)) continue;
            Collider& low = a._id < b._id ? a : b;
            Collider& high = a._id < b._id ? b : a;
            _touching.push_back({(std::uint64_t(low._id) << 32) | high._id, &low, &high, low._id, high._id, false});
        }
    }
    std::sort(_touching.begin(), _touching.end(), [](const Contact& x, const Contact& y) { return x.Key < y.Key; });

    // Merge with the pairs of the previous step. A collider switched off is no longer swept, and one switched
    // back on has a new id, so either way its old pairs end here.
    _events.clear();
    _later.clear();
    std::vector<Contact> next;
    next.reserve(_touching.size());
    std::size_t old = 0;
    for (const Contact& now : _touching) {
        for (; old < _contacts.size() && _contacts[old].Key < now.Key; ++old) {
            const Contact& gone = _contacts[old];
            if (gone.Announced) _events.push_back({Kind::Exit, gone.A, gone.B, gone.IdA, gone.IdB, 0});
        }
        const bool known = old < _contacts.size() && _contacts[old].Key == now.Key;
        Contact contact = now;
        contact.Announced = known && _contacts[old].Announced;
        if (known) ++old;
        _later.push_back({contact.Announced ? Kind::Stay : Kind::Enter, contact.A, contact.B, contact.IdA, contact.IdB,
                          next.size()});
        next.push_back(std::move(contact));
    }
    for (; old < _contacts.size(); ++old) {
        const Contact& gone = _contacts[old];
        if (gone.Announced) _events.push_back({Kind::Exit, gone.A, gone.B, gone.IdA, gone.IdB, 0});
    }
    _contacts = std::move(next);
    _events.insert(_events.end(), std::make_move_iterator(_later.begin()), std::make_move_iterator(_later.end()));
}

bool TriggerTracker::Touch(const Sweep& a, const Sweep& b) {
    // Samples are spaced so that the relative motion between two of them is less than the two shapes' thinnest
    // half widths together: a pass straight through cannot fall between samples.
    const glm::vec3 relative = (a.To - a.From) - (b.To - b.From);
    const float motion = glm::length(relative) + TurnAngle(a.FromRotation, a.ToRotation) * a.Reach +
                         TurnAngle(b.FromRotation, b.ToRotation) * b.Reach;
    const float spacing = std::max(a.Thickness + b.Thickness, 1e-3f);
    const int samples = std::clamp(int(std::ceil(motion / spacing)), 1, MaxSamples);
    const btConvexShape& shapeA = *a.Shape->_shape;
    const btConvexShape& shapeB = *b.Shape->_shape;
    auto at = [&](int sample) {
        const float t = float(sample) / float(samples);
        const btTransform ta = ToBullet(glm::mix(a.From, a.To, t), glm::slerp(a.FromRotation, a.ToRotation, t));
        const btTransform tb = ToBullet(glm::mix(b.From, b.To, t), glm::slerp(b.FromRotation, b.ToRotation, t));
        return Overlap(shapeA, ta, shapeB, tb);
    };
    // The end pose first: most pairs that touch still touch there.
    if (at(samples)) return true;
    for (int sample = 1; sample < samples; ++sample)
        if (at(sample)) return true;
    return false;
}

void TriggerTracker::Deliver() {
    for (std::size_t i = 0; i < _events.size(); ++i) {
        const Event event = _events[i];
        Collider* a = event.A.Get();
        Collider* b = event.B.Get();
        if (!a || !b) continue;
        if (event.What != Kind::Exit) {
            // Switched off by an earlier callback of this pass: its exit comes at the next step, if it entered.
            if (a->_id != event.IdA || b->_id != event.IdB) continue;
            if (event.What == Kind::Enter) _contacts[event.ContactIndex].Announced = true;
        }
        Tell(*a, *b, event.What);
        if (a->Alive() && b->Alive()) Tell(*b, *a, event.What);
    }
    _events.clear();
}

void TriggerTracker::Tell(Collider& self, Collider& other, Kind what) {
    struct Listener {
        Handle<Component> Owner;
        ITriggerListener* Callbacks;
    };
    // Gathered first: a callback may add or remove components on the way up.
    std::vector<Listener> listeners;
    for (Node* node = &self.GetNode(); node; node = node->Parent())
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->ComponentAt(i);
            if (!component.ActiveAndEnabled()) continue;
            if (auto* callbacks = dynamic_cast<ITriggerListener*>(&component))
                listeners.push_back({&component, callbacks});
        }
    for (const Listener& listener : listeners) {
        if (!listener.Owner || !listener.Owner->ActiveAndEnabled() || !other.Alive()) continue;
        try {
            switch (what) {
                case Kind::Enter:
                    listener.Callbacks->OnTriggerEnter(other);
                    break;
                case Kind::Stay:
                    listener.Callbacks->OnTriggerStay(other);
                    break;
                case Kind::Exit:
                    listener.Callbacks->OnTriggerExit(other);
                    break;
            }
        } catch (const std::exception& failure) {
            Log::Error("{}: trigger callback failed: {}", listener.Owner->GetNode().Path(), failure.what());
        }
    }
}

}  // namespace engine
