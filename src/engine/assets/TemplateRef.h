// A field that holds a template to instantiate later, as a pool or a spawner does.
#pragma once

#include <string>

#include "engine/core/JsonCodec.h"

namespace engine {

class Node;
class Prototype;
class Scene;
class TemplateLibrary;

/// Written in content as the template's address ("Templates/Traffic Van"), or null or "" for none; while a template
/// or scene is read, the catalogue must list the address as a Template. The template itself loads on first use.
struct TemplateRef {
    std::string Address;

    bool Empty() const { return Address.empty(); }
    /// Throws ContentError when the template cannot be read.
    const Prototype& Load(TemplateLibrary& library) const;
    /// A copy, active once returned; the library is the parent's world's.
    Node& Instantiate(Node& parent) const;
    Node& Instantiate(Scene& scene) const;

    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

template <>
struct JsonCodec<TemplateRef> {
    static void Read(const JsonReader& reader, TemplateRef& value);
    static void Write(JsonWriter& writer, const TemplateRef& value) { writer.String(value.Address); }
};

}  // namespace engine
