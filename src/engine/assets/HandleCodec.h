// Node and component handles in content: written as node paths, resolved once the whole tree is built.
#pragma once

#include <concepts>

#include "engine/assets/ReferenceScope.h"
#include "engine/core/JsonCodec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Node;

/// A path in a template or scene (see ReferenceScope), or null for none. Handles are only read: what they point at
/// has no text of its own outside the file it was read from.
template <typename T>
struct JsonCodec<Handle<T>> {
    static void Read(const JsonReader& reader, Handle<T>& value) {
        if (reader.IsNull()) {
            value.Reset();
        } else if constexpr (std::same_as<T, Node>) {
            value = &ReferenceScope::ResolveNode(reader);
        } else {
            static_assert(std::derived_from<T, Component>, "a handle in content points at a node or a component");
            constexpr auto accepts = [](const Component& component) {
                return dynamic_cast<const T*>(&component) != nullptr;
            };
            value = &dynamic_cast<T&>(ReferenceScope::ResolveComponent(reader, typeid(T), accepts));
        }
    }
};

}  // namespace engine
