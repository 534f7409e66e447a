/*
 * Resolves the paths and addresses that content holds while a template or scene is being read. A
 * scope makes itself current for its thread when constructed and restores the one before when
 * destroyed, so scopes nest and must end in reverse order. The static functions work on the
 * current scope, which lets codecs such as the one for handles use it without being passed it.
 */
#include "engine/assets/ReferenceScope.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>

#include "engine/assets/Catalogue.h"
#include "engine/core/JsonReader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The innermost open scope of this thread, or null when none is open.
thread_local const ReferenceScope* current = nullptr;

}  // namespace

ReferenceScope::ReferenceScope(const ComponentRegistry& registry, const Catalogue* catalogue, Node& root)
    : _registry(&registry), _catalogue(catalogue), _root(&root), _previous(current) {
    // `_previous` has already taken the old value in the initialiser list. The address of this
    // object is now shared, so it must stay where it is until destroyed.
    current = this;
}

ReferenceScope::ReferenceScope(const ComponentRegistry& registry, const Catalogue* catalogue,
                               std::span<Node* const> roots)
    : _registry(&registry), _catalogue(catalogue), _roots(roots.begin(), roots.end()), _previous(current) {
    current = this;
}

ReferenceScope::~ReferenceScope() {
    current = _previous;
}

const ReferenceScope& ReferenceScope::Open(const JsonReader& reader, std::string_view what) {
    if (!current) reader.FailWith(fmt::format("{} can only be read in a template or a scene", what));
    return *current;
}

Node* ReferenceScope::FindNode(std::string_view path) const {
    // With a single root, paths start below it and do not include its name.
    if (_root) return _root->Find(path);
    while (path.starts_with('/')) path.remove_prefix(1);
    // With several roots the first part picks the root: "Van/Body/Door" looks for "Body/Door"
    // under Van. If roots share a name they are tried in order until one has the rest of the path;
    // "Van" alone gives the first live one.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Node* root : _roots) {
        if (!root->Alive() || root->Name() != first) continue;
        if (slash == std::string_view::npos) return root;
        if (Node* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node& ReferenceScope::ResolveNode(const JsonReader& reader) {
    const ReferenceScope& scope = Open(reader, "a node reference");
    const std::string& path = reader.String();
    Node* node = scope.FindNode(path);
    if (!node) reader.FailWith(fmt::format("no node at \"{}\"", path));
    return *node;
}

// Reads "Body/Door:BoxCollider", or just "Body/Door" to take the first live component that
// `accepts` passes. A named type must match exactly, and its first live component decides: if the
// field cannot hold it, the read fails.
Component& ReferenceScope::ResolveComponent(const JsonReader& reader, std::type_index type,
                                            bool (*accepts)(const Component&)) {
    const ReferenceScope& scope = Open(reader, "a component reference");
    const std::string& text = reader.String();
    const std::size_t colon = text.rfind(':');
    const std::string_view path = std::string_view(text).substr(0, colon);
    const std::string_view typeName =
        colon == std::string::npos ? std::string_view() : std::string_view(text).substr(colon + 1);
    const ComponentType* wanted = scope._registry->Find(type);
    // Used only in error messages. A field may hold a type that is not registered, and then the
    // C++ name is shown.
    const std::string wantedName = wanted ? wanted->Name : boost::core::demangle(type.name());

    Node* node = scope.FindNode(path);
    if (!node) reader.FailWith(fmt::format("no node at \"{}\"", path));
    const ComponentType* named = nullptr;
    if (!typeName.empty()) {
        named = scope._registry->Find(typeName);
        if (!named) reader.FailWith(fmt::format("no component type \"{}\"", typeName));
    }
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
        Component& component = node->ComponentAt(i);
        if (!component.Alive()) continue;
        if (named && scope._registry->TypeOf(component) != named) continue;
        if (accepts(component)) return component;
        if (named)
            reader.FailWith(
                fmt::format("\"{}\" is a {}, not the {} that this field holds", text, named->Name, wantedName));
    }
    reader.FailWith(fmt::format("the node at \"{}\" has no {}", path, named ? named->Name : wantedName));
}

// Does nothing without a scope or a catalogue, so passing is no proof that the asset exists. An
// empty `type` accepts an asset of whatever kind.
void ReferenceScope::CheckAddress(const JsonReader& reader, std::string_view address, std::string_view type) {
    if (!current || !current->_catalogue) return;
    const CatalogueEntry* entry = current->_catalogue->Find(address);
    if (!entry) reader.FailWith(fmt::format("no asset has the address \"{}\"", address));
    if (!type.empty() && entry->Type != type)
        reader.FailWith(
            fmt::format("\"{}\" is a {}, not a {}", address, entry->Type.empty() ? "?" : entry->Type, type));
}

}  // namespace engine
