// Builds inactive node trees from the node objects of template and scene files.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Component;
class ComponentRegistry;
class JsonReader;
class Node;
class Prototype;
class TemplateLibrary;
struct ComponentType;

/// One per file read, in two passes over the same parsed document, which must outlive the reader. The first makes
/// every node and component, copies of templates included; the second, once the whole tree stands, reads the
/// components' fields, so that a reference may point anywhere in the file. Errors are ContentErrors naming the file
/// and the field; the first pass discards what it made of a root that fails.
class NodeTreeReader final {
public:
    /// A template's root takes "Extends" and is the start of its paths; a scene's roots and every child take
    /// "Template" and are named in paths.
    enum class Place { TemplateRoot, SceneRoot, Child };

    explicit NodeTreeReader(TemplateLibrary& library);

    /// `parent` is inactive. A root that names no "Name" is called `defaultName`; `parentPath` is from the file's root.
    Node& Build(const JsonReader& node, Node& parent, Place place, std::string_view parentPath = {},
                std::string_view defaultName = {});
    /// In a ReferenceScope for the file, after every root is built.
    void ReadFields(const JsonReader& node, Place place) const;

private:
    struct Made {
        Component* Target;
        const ComponentType* Type;
    };

    /// Everything but the making of `node` itself; `copied` when it is a copy of a template.
    void Fill(const JsonReader& reader, Node& node, Place place, std::string_view parentPath, bool copied);
    const Prototype& LoadSource(const JsonReader& source) const;
    void ApplyEdits(const JsonReader& reader, Node& instance, const std::string& path);
    void AddComponents(const JsonReader& list, Node& node, const std::string& path);
    void AddChildren(const JsonReader& list, Node& node, const std::string& path);
    const ComponentType& FindType(const JsonReader& entry, const std::string& path) const;
    void ReadComponents(const JsonReader& list) const;

    TemplateLibrary& _library;
    const ComponentRegistry& _registry;
    std::unordered_map<const nlohmann::json*, Made> _components;  // By the entry each was made from.
};

}  // namespace engine
