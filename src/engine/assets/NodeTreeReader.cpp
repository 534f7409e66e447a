/*
 * Turns the node objects of one file into a live tree in two passes. Build makes or copies a node,
 * and Fill then applies its properties, edits, components and children, coming back to Build for
 * each child. Components are only created or found in this pass, and are noted in a map keyed by
 * the address of their JSON entry. ReadFields walks the same JSON again and uses that map to fill
 * each component, so it needs the same document, still in place, and a finished Build.
 */
#include "engine/assets/NodeTreeReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/JsonCodec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Keys of a node made from nothing. "Override" and "Remove" are left out because there is no copy
// to edit.
constexpr std::array<std::string_view, 7> PlainKeys = {"Name",  "Active",     "Position", "Rotation",
                                                       "Scale", "Components", "Children"};
// Keys of a node copied from a template. The key naming the source differs by place, so CheckKeys
// takes it separately as `extra`.
constexpr std::array<std::string_view, 9> InstanceKeys = {"Name",       "Active",   "Position", "Rotation", "Scale",
                                                          "Components", "Children", "Override", "Remove"};
// Keys of one "Override" edit. Here "Components" changes components the copy already has, while
// "AddComponents" and "AddChildren" make new ones.
constexpr std::array<std::string_view, 8> EditKeys = {"Name",  "Active",     "Position",      "Rotation",
                                                      "Scale", "Components", "AddComponents", "AddChildren"};

// Fails on the first key that is not known, so a misspelt key is reported with the accepted ones
// instead of being ignored.
template <std::size_t N>
void CheckKeys(const JsonReader& reader, const std::array<std::string_view, N>& keys, std::string_view extra = {}) {
    reader.ForEachMember([&](std::string_view key, const JsonReader& member) {
        if (key == extra || std::find(keys.begin(), keys.end(), key) != keys.end()) return;
        std::string expected;
        for (std::string_view known : keys) expected += fmt::format("{}{}", expected.empty() ? "" : ", ", known);
        if (!extra.empty()) expected += fmt::format(", {}", extra);
        member.FailWith(fmt::format("unknown key \"{}\"; expected one of {}", key, expected));
    });
}

// An empty parent adds no slash: "" and "Body" give "Body", while "Body" and "Door" give
// "Body/Door".
std::string Join(std::string_view parent, std::string_view name) {
    return parent.empty() ? std::string(name) : fmt::format("{}/{}", parent, name);
}

std::string Shown(const std::string& path) {
    return path.empty() ? std::string("the root") : fmt::format("\"{}\"", path);
}

// The path of `node` below `root`, as content writes it.
std::string PathBelow(const Node& root, const Node& node) {
    // Climbs from the node and puts each name in front, so Door under Body under the root gives
    // "Body/Door". The root itself gives an empty path.
    std::string path;
    for (const Node* at = &node; at && at != &root; at = at->Parent())
        path = path.empty() ? at->Name() : fmt::format("{}/{}", at->Name(), path);
    return path;
}

// Touches only what the object mentions, so a copy keeps its template's values for the rest. Each
// vector is read over the node's present value.
void ApplyProperties(const JsonReader& reader, Node& node) {
    if (const JsonReader name = reader.Member("Name")) {
        const std::string& text = name.String();
        // Paths are split at '/', so a name holding one could not be reached by a path.
        if (text.empty() || text.find('/') != std::string::npos) name.Fail("a name without '/'");
        node.SetName(text);
    }
    if (const JsonReader active = reader.Member("Active")) node.SetActive(active.Bool());
    if (const JsonReader position = reader.Member("Position")) {
        glm::vec3 value = node.LocalPosition();
        JsonCodec<glm::vec3>::Read(position, value);
        node.SetLocalPosition(value);
    }
    if (const JsonReader rotation = reader.Member("Rotation")) {
        glm::vec3 degrees = node.LocalEulerAngles();
        JsonCodec<glm::vec3>::Read(rotation, degrees);
        node.SetLocalEulerAngles(degrees);
    }
    if (const JsonReader scale = reader.Member("Scale")) {
        glm::vec3 value = node.LocalScale();
        JsonCodec<glm::vec3>::Read(scale, value);
        node.SetLocalScale(value);
    }
}

// Matches the registered type exactly, not types derived from it, and returns the first live
// match. A second component of the same type on a node can therefore not be picked by an edit or a
// removal.
Component* FindOfType(const Node& node, const ComponentRegistry& registry, const ComponentType& type) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (component.Alive() && registry.TypeOf(component) == &type) return &component;
    }
    return nullptr;
}

// Finds the first handle, outside what is being removed, that points into it.
class RemovalCheck final : HandleVisitor {
public:
    // The caller sets one of `node` and `component` and leaves the other null: a whole subtree
    // goes, or a single component.
    RemovalCheck(const ComponentRegistry& registry, Node* node, Component* component)
        : _registry(registry), _node(node), _component(component) {}

    /// The component that still refers to the removed part, with its field; null when none does.
    const Component* Search(Node& at) {
        // Handles inside the removed subtree go away with it, so they do not count.
        if (_node && (&at == _node)) return nullptr;
        for (std::size_t i = 0; i < at.ComponentCount(); ++i) {
            Component& component = at.ComponentAt(i);
            if (!component.Alive() || &component == _component) continue;
            const ComponentType* type = _registry.TypeOf(component);
            if (!type || !type->VisitHandles) continue;
            // Visit runs during this call and leaves its result in `_field`; a name there
            // afterwards means that this component holds a handle into the removed part.
            type->VisitHandles(component, *this);
            if (!_field.empty()) return &component;
        }
        for (std::size_t i = 0; i < at.ChildCount(); ++i)
            if (const Component* found = Search(at.Child(i))) return found;
        return nullptr;
    }
    std::string_view Field() const { return _field; }

private:
    // Covers the removed node and everything below it; false when only a component is being
    // removed.
    bool Inside(const Node& node) const { return _node && (&node == _node || node.IsDescendantOf(*_node)); }

    // A handle counts as a hit when it points at the removed component, at a node in the removed
    // subtree, or at a component on such a node. The first hit's field is kept for the error, and
    // the target is handed back unchanged.
    Object* Visit(Object& target, std::string_view field) override {
        bool hit = &target == _component;
        if (auto* node = dynamic_cast<Node*>(&target)) hit = hit || Inside(*node);
        if (auto* component = dynamic_cast<Component*>(&target)) hit = hit || Inside(component->GetNode());
        if (hit && _field.empty()) _field = field;
        return &target;
    }

    const ComponentRegistry& _registry;
    Node* _node;
    Component* _component;
    // A view, not a copy: the text of the field name must outlive the check.
    std::string_view _field;
};

}  // namespace

NodeTreeReader::NodeTreeReader(TemplateLibrary& library) : _library(library), _registry(library.Registry()) {}

// With a source key the node is a copy of that template's tree, otherwise a new empty child of
// `parent`. Keys are checked before anything is made. Children come back here through Fill and
// AddChildren, so one call builds a whole subtree.
Node& NodeTreeReader::Build(const JsonReader& reader, Node& parent, Place place, std::string_view parentPath,
                            std::string_view defaultName) {
    reader.ExpectObject();
    const std::string_view sourceKey = place == Place::TemplateRoot ? "Extends" : "Template";
    const JsonReader source = reader.Member(sourceKey);
    Node* node = nullptr;
    if (source) {
        CheckKeys(reader, InstanceKeys, sourceKey);
        node = &Instantiate(LoadSource(source).Root(), parent);
        // The default name replaces the one copied from the template; a "Name" in the file
        // replaces both, later, in Fill.
        if (!defaultName.empty()) node->SetName(std::string(defaultName));
    } else {
        CheckKeys(reader, PlainKeys);
        if (!reader.Member("Name") && defaultName.empty()) reader.FailWith("expected a \"Name\" for the node");
        node = &parent.CreateChild(std::string(defaultName));
    }
    if (place == Place::Child) {
        Fill(reader, *node, place, parentPath, bool(source));
        return *node;
    }
    // A root that fails is discarded whole; below it, the root's discarding takes what was made.
    try {
        Fill(reader, *node, place, parentPath, bool(source));
    } catch (...) {
        _library.Discard(*node);
        throw;
    }
    return *node;
}

// The order matters. Properties come first because the path uses the final name. Edits come before
// this file's own components and children, so that "Override" and "Remove" see only what the
// template made.
void NodeTreeReader::Fill(const JsonReader& reader, Node& node, Place place, std::string_view parentPath, bool copied) {
    ApplyProperties(reader, node);
    // A template root adds nothing to paths: its child Body is "Body". Under a scene root Van the
    // same child is "Van/Body".
    const std::string path = place == Place::TemplateRoot ? std::string() : Join(parentPath, node.Name());
    if (copied) ApplyEdits(reader, node, path);
    AddComponents(reader.Member("Components"), node, path);
    AddChildren(reader.Member("Children"), node, path);
}

// Each failure is reported at the source key in the file being read, not in the file it names.
const Prototype& NodeTreeReader::LoadSource(const JsonReader& source) const {
    const std::string& address = source.String();
    const CatalogueEntry* entry = _library.GetCatalogue().Find(address);
    if (!entry) source.FailWith(fmt::format("no asset has the address \"{}\"", address));
    if (entry->Type != "Template" && entry->Type != "Model")
        source.FailWith(
            fmt::format("\"{}\" is a {}, not a Template or a Model", address, entry->Type.empty() ? "?" : entry->Type));
    // Has to come before Load. If A is made from B and B from A, reading B finds A still loading
    // and fails here with the chain instead of going round again.
    if (_library.IsLoading(address))
        source.FailWith(fmt::format("\"{}\" is made from itself: {}", address, _library.LoadingChain(address)));
    return _library.Load(address);
}

// Works in four steps: find the override targets, find everything to remove, remove it, then apply
// the overrides. Since removal comes before the edits, no component noted below for the second
// pass is destroyed by this "Remove".
void NodeTreeReader::ApplyEdits(const JsonReader& reader, Node& instance, const std::string& path) {
    // Every path is found in the copy as the template made it, before anything changes.
    std::vector<Node*> targets;
    const JsonReader overrides = reader.Member("Override");
    if (overrides)
        overrides.ForEachMember([&](std::string_view key, const JsonReader& edit) {
            edit.ExpectObject();
            Node* target = instance.Find(key);
            if (!target) edit.FailWith(fmt::format("the template has no node at \"{}\"", key));
            targets.push_back(target);
        });

    if (const JsonReader removals = reader.Member("Remove")) {
        struct Removal {
            Node* Whole;
            Component* Part;
        };
        // All items are looked up before the first removal, so a wrong path is reported as such
        // and is not confused with a node that an earlier item took away.
        std::vector<Removal> found;
        const std::size_t count = removals.ArraySize();
        for (std::size_t i = 0; i < count; ++i) {
            const JsonReader item = removals.Element(i);
            const std::string& text = item.String();
            // "Body/Door:BoxCollider" splits into the node "Body/Door" and the type "BoxCollider".
            // Without a colon, `substr` takes the whole text and the item means the node itself.
            const std::size_t colon = text.rfind(':');
            const std::string_view at = std::string_view(text).substr(0, colon);
            Node* node = instance.Find(at);
            if (!node) item.FailWith(fmt::format("the template has no node at \"{}\"", at));
            if (colon == std::string::npos) {
                if (node == &instance) item.FailWith("the root of a copy cannot be removed");
                found.push_back({node, nullptr});
                continue;
            }
            const std::string_view typeName = std::string_view(text).substr(colon + 1);
            const ComponentType* type = _registry.Find(typeName);
            if (!type) item.FailWith(fmt::format("no component type \"{}\"", typeName));
            Component* component = FindOfType(*node, _registry, *type);
            if (!component) item.FailWith(fmt::format("the node at \"{}\" has no {}", at, type->Name));
            found.push_back({nullptr, component});
        }
        for (std::size_t i = 0; i < count; ++i) {
            auto [node, component] = found[i];
            // An earlier item may already have taken this one, as "Body" does before "Body/Door",
            // or the same item may be listed twice. Neither is an error.
            if ((node && !node->Alive()) || (component && !component->Alive())) continue;
            const JsonReader item = removals.Element(i);
            // Checked just before each removal, so the order of the list counts: a holder removed
            // by an earlier item no longer blocks, one listed later still does. Handles are those
            // the copy has from its template; a field edit in this file that points one elsewhere
            // is read only in the second pass and does not help here.
            RemovalCheck check(_registry, node, component);
            if (const Component* holder = check.Search(instance))
                item.FailWith(fmt::format("still referred to by {}.{} on {}", _registry.TypeOf(*holder)->Name,
                                          check.Field(), Shown(Join(path, PathBelow(instance, holder->GetNode())))));
            if (node)
                _library.Discard(*node);
            else
                component->Destroy();
        }
    }

    if (!overrides) return;
    std::size_t index = 0;
    overrides.ForEachMember([&](std::string_view key, const JsonReader& edit) {
        // Pairs edits with the targets found above by position, so both walks must visit the
        // members of "Override" in the same order.
        Node& target = *targets[index++];
        if (!target.Alive()) edit.FailWith("that node is removed by \"Remove\"");
        CheckKeys(edit, EditKeys);
        ApplyProperties(edit, target);
        const std::string editPath = Join(path, key);
        if (const JsonReader changes = edit.Member("Components")) {
            const std::size_t count = changes.ArraySize();
            for (std::size_t i = 0; i < count; ++i) {
                const JsonReader entry = changes.Element(i);
                const ComponentType& type = FindType(entry, editPath);
                Component* component = FindOfType(target, _registry, type);
                if (!component)
                    entry.Member("Type").FailWith(fmt::format("{} has no {} to change; add one with \"AddComponents\"",
                                                              Shown(editPath), type.Name));
                // Nothing is created here: the entry is tied to the existing component, and
                // ReadComponents later reads the fields over it. Two entries of one type in an
                // edit reach the same component and are read in list order.
                _components.emplace(&entry.Value(), Made{component, &type});
            }
        }
        // Added after the changes are matched, so a "Components" entry cannot pick up a component
        // that this same edit adds.
        AddComponents(edit.Member("AddComponents"), target, editPath);
        AddChildren(edit.Member("AddChildren"), target, editPath);
    });
}

// Creates the components with their fields unread, because a handle among them may point at a node
// not built yet. The entry's address is the key that ReadComponents looks up.
void NodeTreeReader::AddComponents(const JsonReader& list, Node& node, const std::string& path) {
    if (!list) return;
    const std::size_t count = list.ArraySize();
    for (std::size_t i = 0; i < count; ++i) {
        const JsonReader entry = list.Element(i);
        const ComponentType& type = FindType(entry, path);
        _components.emplace(&entry.Value(), Made{&type.Create(node), &type});
    }
}

void NodeTreeReader::AddChildren(const JsonReader& list, Node& node, const std::string& path) {
    if (!list) return;
    const std::size_t count = list.ArraySize();
    // No default name is passed, so a child needs a "Name" unless it is a copy, which otherwise
    // keeps its template's name.
    for (std::size_t i = 0; i < count; ++i) Build(list.Element(i), node, Place::Child, path);
}

// Shared by new components and changes to existing ones. The result is the registry's own object,
// which is why types can be compared by address elsewhere.
const ComponentType& NodeTreeReader::FindType(const JsonReader& entry, const std::string& path) const {
    entry.ExpectObject();
    const JsonReader type = entry.Member("Type");
    if (!type) entry.FailWith("expected a component with a \"Type\"");
    const std::string& name = type.String();
    const ComponentType* found = _registry.Find(name);
    if (!found)
        type.FailWith(
            fmt::format("no component type \"{}\" (on {}); the types are {}", name, Shown(path), _registry.Names()));
    return *found;
}

// Must visit every list in which the first pass noted components, and no others: own components,
// children and, for a copy, the parts of each override. A new place for components in Build needs
// its counterpart here. `place` must be the one given to Build, as it decides which source key is
// looked for.
void NodeTreeReader::ReadFields(const JsonReader& reader, Place place) const {
    ReadComponents(reader.Member("Components"));
    const auto readChildren = [&](const JsonReader& children) {
        if (!children) return;
        const std::size_t count = children.ArraySize();
        for (std::size_t i = 0; i < count; ++i) ReadFields(children.Element(i), Place::Child);
    };
    readChildren(reader.Member("Children"));
    if (!reader.Member(place == Place::TemplateRoot ? "Extends" : "Template")) return;
    if (const JsonReader overrides = reader.Member("Override"))
        overrides.ForEachMember([&](std::string_view, const JsonReader& edit) {
            ReadComponents(edit.Member("Components"));
            ReadComponents(edit.Member("AddComponents"));
            readChildren(edit.Member("AddChildren"));
        });
}

void NodeTreeReader::ReadComponents(const JsonReader& list) const {
    if (!list) return;
    const std::size_t count = list.ArraySize();
    for (std::size_t i = 0; i < count; ++i) {
        const JsonReader entry = list.Element(i);
        // `at` throws when the entry was never noted, which happens if this node was not built by
        // this reader from this very document.
        const Made& made = _components.at(&entry.Value());
        ComponentRegistry::Read(*made.Type, entry, *made.Target);
    }
}

}  // namespace engine
