/*
 * Implements a tree in which a parent owns its children and the scene owns the roots. Two things
 * are derived down the tree: activity, which RefreshActivity passes to descendants and turns into
 * component callbacks, and world matrices, which MarkPoseChanged invalidates and LocalToWorld
 * rebuilds when asked. World-space setters convert to local values through the parent and then use
 * the local setters. A destroyed subtree goes to the world instead of being deleted on the spot.
 */
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine {

Node::Node(Scene& scene, std::string name) : _name(std::move(name)), _scene(&scene) {
    ++scene.GetWorld()._liveNodes;
}

Node::~Node() {
    World& world = GetWorld();
    --world._liveNodes;
    // Component::Destroy lowers the count itself and empties its place in this list, so no
    // component is counted down twice.
    world._liveComponents -= _components.size();
}

World& Node::GetWorld() const {
    return _scene->GetWorld();
}

Node& Node::CreateChild(std::string name) {
    auto child = std::make_unique<Node>(*_scene, std::move(name));
    Node& created = *child;
    child->_parent = this;
    _children.push_back(std::move(child));
    created.RefreshActivity(_activeInHierarchy);
    return created;
}

// Returns null if the node is not in its owner's list. _parent and _scene stay as they were, so
// the caller must update them or give the node up.
std::unique_ptr<Node> Node::DetachOwned() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() != this) continue;
        std::unique_ptr<Node> owned = std::move(*it);
        siblings.erase(it);
        return owned;
    }
    return nullptr;
}

void Node::MoveToScene(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) child->MoveToScene(scene);
}

void Node::SetParent(Node* parent, bool keepWorldPose, Scene* scene) {
    if (parent == this || (parent && parent->IsDescendantOf(*this)))
        throw std::invalid_argument("A node cannot become a child of itself or of its descendants: " + Path());
    // The world pose must be read before _parent changes, as it is computed through the old
    // parents.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    std::unique_ptr<Node> owned = DetachOwned();
    _parent = parent;
    if (parent) {
        if (&parent->GetScene() != _scene) MoveToScene(parent->GetScene());
        parent->_children.push_back(std::move(owned));
    } else {
        // The scene argument counts only for a root; under a parent, the parent's scene is used.
        Scene& target = scene ? *scene : *_scene;
        if (&target != _scene) MoveToScene(target);
        target._roots.push_back(std::move(owned));
    }
    if (keepWorldPose) {
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        // A world scale of 6 under a parent scale of 2 becomes a local scale of 3. An axis on
        // which the parent's scale is 0 gets 0, which avoids dividing by zero.
        _scale = glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : 0,
                           parentScale.y != 0 ? scale.y / parentScale.y : 0,
                           parentScale.z != 0 ? scale.z / parentScale.z : 0);
        _position = parent ? parent->InverseTransformPoint(position) : position;
        _rotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation;
        _eulerValid = false;
    }
    // Needed even when the local pose is kept, because a new parent alone changes the world
    // matrix.
    MarkPoseChanged();
    RefreshActivity(parent ? parent->_activeInHierarchy : true);
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, int(siblings.size()) - 1);
    if (from < 0 || from == to) return;
    // The index is the final place: moving A to 2 in A B C D first leaves B C D, then the
    // insertion gives B C A D.
    std::unique_ptr<Node> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(owned));
}

// Takes one segment per pass and skips empty ones, so "/Arm//Hand" equals "Arm/Hand" and an empty
// path returns this node. The first living child with the name is followed, with no return to a
// later sibling of the same name.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : node->_children)
            if (child->_name == segment && child->Alive()) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<Node*>(node);
}

Node* Node::FindInSubtree(std::string_view name) {
    if (_name == name) return this;
    for (auto& child : _children)
        if (Node* found = child->FindInSubtree(name)) return found;
    return nullptr;
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

bool Node::IsDescendantOf(const Node& other) const {
    for (const Node* node = _parent; node; node = node->_parent)
        if (node == &other) return true;
    return false;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active || !Alive()) return;
    _activeSelf = active;
    RefreshActivity(_parent ? _parent->_activeInHierarchy : true);
}

void Node::RefreshActivity(bool parentActive) {
    const bool active = parentActive && _activeSelf && Alive();
    // Descendants depend on this node only through this value, so an unchanged result ends the
    // walk.
    if (active == _activeInHierarchy) return;
    // Stored before the callbacks, which may call SetActive on this node again. The loop below
    // rereads the member, so children get the latest value.
    _activeInHierarchy = active;
    if (active)
        ActivateComponents();
    else
        DeactivateComponents();
    // By index: a callback may add children, which then join as they are created.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActivity(_activeInHierarchy);
}

void Node::ActivateComponents() {
    // A callback may deactivate the node, which ends the loop; components not yet reached get
    // their Awake at a later activation.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
        Component& component = *_components[i];
        if (!component._awake) {
            // Set before the call, so that a nested activation from inside Awake cannot run it a
            // second time.
            component._awake = true;
            component.Awake();
        }
        // Awake may have disabled or destroyed the component or deactivated the node, so all three
        // are checked after it.
        if (component._enabled && _activeInHierarchy && component.Alive()) component.Register();
    }
}

void Node::DeactivateComponents() {
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Unregister();
}

void Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    Component& attached = *component;
    _components.push_back(std::move(component));
    ++GetWorld()._liveComponents;
    // On an inactive node the component just waits; ActivateComponents wakes it later.
    if (!_activeInHierarchy) return;
    attached._awake = true;
    attached.Awake();
    if (attached._enabled && _activeInHierarchy && attached.Alive()) attached.Register();
}

void Node::DestroyTree() {
    // Descendants go first, so their OnDestroy runs before this node's own components are torn
    // down.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->DestroyTree();
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (!component.Alive()) continue;
        component.Unregister();
        if (component._awake) component.OnDestroy();
        component.EndLife();
    }
    _activeInHierarchy = false;
    EndLife();
}

void Node::Destroy() {
    if (!Alive()) return;
    DestroyTree();
    // Only the top node leaves its owner's list; its descendants stay attached and go to the world
    // with it.
    if (std::unique_ptr<Node> owned = DetachOwned()) GetWorld().Bury(std::move(owned));
}

void Node::MarkPoseChanged() {
    ++_poseVersion;
    // A dirty node's descendants are dirty too, since LocalToWorld cleans a node only after its
    // ancestors. The walk can therefore stop here, and repeated moves between reads do not revisit
    // the subtree.
    if (_worldDirty) return;
    _worldDirty = true;
    for (auto& child : _children) child->MarkPoseChanged();
}

void Node::SetLocalPosition(const glm::vec3& position) {
    _position = position;
    MarkPoseChanged();
}

void Node::SetLocalRotation(const glm::quat& rotation) {
    _rotation = rotation;
    _eulerValid = false;
    MarkPoseChanged();
}

void Node::SetLocalEulerAngles(const glm::vec3& degrees) {
    _rotation = EulerToQuat(degrees);
    // Kept because many angles make one rotation: 370 degrees about y reads back as 370, where
    // QuatToEuler would give about 10.
    _euler = degrees;
    _eulerValid = true;
    MarkPoseChanged();
}

glm::vec3 Node::LocalEulerAngles() const {
    return _eulerValid ? _euler : QuatToEuler(_rotation);
}

void Node::SetLocalScale(const glm::vec3& scale) {
    _scale = scale;
    MarkPoseChanged();
}

void Node::SetLocalPose(const glm::vec3& position, const glm::quat& rotation) {
    _position = position;
    _rotation = rotation;
    _eulerValid = false;
    MarkPoseChanged();
}

void Node::SetPosition(const glm::vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

glm::quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

void Node::SetRotation(const glm::quat& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left; normalising
    // keeps rounding errors from building up.
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

glm::vec3 Node::EulerAngles() const {
    return QuatToEuler(Rotation());
}

glm::vec3 Node::LossyScale() const {
    // Multiplied axis by axis without regard to rotation, so it is inexact below a rotated parent
    // with uneven scale.
    return _parent ? _parent->LossyScale() * _scale : _scale;
}

void Node::SetPose(const glm::vec3& position, const glm::quat& rotation) {
    if (!_parent) return SetLocalPose(position, rotation);
    SetLocalPose(_parent->InverseTransformPoint(position),
                 glm::normalize(glm::inverse(_parent->Rotation()) * rotation));
}

const glm::mat4& Node::LocalToWorld() const {
    if (_worldDirty) {
        glm::mat4 local = glm::mat4_cast(_rotation);
        // Scaling the rotation's columns makes a point be scaled first, then rotated, then moved
        // by the last column.
        local[0] *= _scale.x;
        local[1] *= _scale.y;
        local[2] *= _scale.z;
        local[3] = glm::vec4(_position, 1);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _localToWorld;
}

void Node::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 direction = target - Position();
    // A target within about 1e-6 units gives no usable direction, and normalising a zero vector
    // would give NaN, so the rotation is kept.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

glm::quat Node::EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    // The rightmost turn applies first: z, then x, then y. QuatToEuler relies on this same order.
    return glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
}

glm::vec3 Node::QuatToEuler(const glm::quat& rotation) {
    // For R = Ry * Rx * Rz: R[row 1][col 2] = -sin x, and the rest follows (glm indexes [column][row]).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the value just past 1, where asin returns NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX), y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same line, so z is fixed at 0 and
        // y takes the whole turn. At x = 90, y = 50 and z = 20 read back as y = 30 and z = 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float radians) {
        float degrees = glm::degrees(radians);
        degrees = std::fmod(degrees, 360.0f);
        if (degrees < 0) degrees += 360.0f;
        // Results lie from 0 up to but not including 360: -30 becomes 330. A tiny negative angle
        // can round to exactly 360 after the addition, and this turns it into 0.
        return degrees >= 360.0f ? 0.0f : degrees;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

}  // namespace engine
