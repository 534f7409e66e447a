#include "engine/scene/Instantiate.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Copies a tree, then points the copy's handles at the copy. Originals and copies are kept as pairs sorted by
// original, as a tree of a few dozen objects is searched faster so than hashed.
class TreeCopy final : HandleVisitor {
public:
    explicit TreeCopy(const ComponentRegistry& registry) : _registry(registry) {}

    /// `copy` is inactive in the hierarchy, and so stays.
    void Copy(const Node& source, Node& copy) {
        CopyPose(source, copy);
        _pairs.push_back({&source, &copy});
        for (std::size_t i = 0; i < source.ComponentCount(); ++i) {
            const Component& original = source.ComponentAt(i);
            if (!original.Alive()) continue;
            const ComponentType* type = _registry.TypeOf(original);
            if (!type)
                throw std::logic_error("Cannot copy " + source.Path() + ": its " +
                                       boost::core::demangle(typeid(original).name()) +
                                       " is not a registered component type");
            Component& made = type->Create(copy);
            type->CopyFields(original, made);
            made.SetEnabled(original.Enabled());
            _pairs.push_back({&original, &made});
            if (type->VisitHandles) _withHandles.push_back({&made, type});
        }
        for (std::size_t i = 0; i < source.ChildCount(); ++i) {
            const Node& child = source.Child(i);
            if (!child.Alive()) continue;
            Node& made = copy.CreateChild(child.Name());
            made.SetActive(child.ActiveSelf());
            Copy(child, made);
        }
    }

    void Remap() {
        if (_withHandles.empty()) return;
        std::sort(_pairs.begin(), _pairs.end(), [](const Pair& a, const Pair& b) { return a.Original < b.Original; });
        for (auto [component, type] : _withHandles) type->VisitHandles(*component, *this);
    }

private:
    struct Pair {
        const Object* Original;
        Object* Copy;
    };

    static void CopyPose(const Node& source, Node& copy) {
        // Set by the Euler angles when they made the rotation, so that they read back as written.
        const glm::vec3 euler = source.LocalEulerAngles();
        copy.SetLocalEulerAngles(euler);
        if (copy.LocalRotation() != source.LocalRotation()) copy.SetLocalRotation(source.LocalRotation());
        copy.SetLocalPosition(source.LocalPosition());
        copy.SetLocalScale(source.LocalScale());
    }

    Object* Visit(Object& target, std::string_view) override {
        const auto found = std::lower_bound(_pairs.begin(), _pairs.end(), &target,
                                            [](const Pair& pair, const Object* key) { return pair.Original < key; });
        return found != _pairs.end() && found->Original == &target ? found->Copy : &target;
    }

    const ComponentRegistry& _registry;
    std::vector<Pair> _pairs;
    std::vector<std::pair<Component*, const ComponentType*>> _withHandles;
};

// `root` was just made, active and empty, where the copy belongs; it is filled while inactive so that nothing runs
// on a half-made copy.
Node& Fill(const Node& source, Node& root) {
    root.SetActive(false);
    try {
        TreeCopy copy(ComponentRegistry::Of(root.GetWorld()));
        copy.Copy(source, root);
        copy.Remap();
    } catch (...) {
        root.Destroy();
        throw;
    }
    root.SetActive(source.ActiveSelf());
    return root;
}

}  // namespace

Node& Instantiate(const Node& source, Node& parent) {
    if (&parent == &source || parent.IsDescendantOf(source))
        throw std::invalid_argument("Cannot copy " + source.Path() + " into itself");
    return Fill(source, parent.CreateChild(source.Name()));
}

Node& Instantiate(const Node& source, Scene& scene) {
    return Fill(source, scene.CreateNode(source.Name()));
}

}  // namespace engine
