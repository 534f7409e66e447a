// The component types that content can name, each registered once by name with its described fields.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/HandleCodec.h"
#include "engine/core/JsonCodec.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/HandleFields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

namespace registry_detail {

template <typename T>
Component& Create(Node& node) {
    return node.AddComponent<T>();
}

template <typename T>
void ReadFields(const JsonReader& entry, Component& component) {
    if constexpr (DescribedRecord<T>) JsonCodec<T>::ReadMembers(entry, static_cast<T&>(component));
}

template <typename T>
void CopyMembers(const T& from, T& to) {
    using namespace boost::describe;
    if constexpr (DescribedRecord<T>) {
        boost::mp11::mp_for_each<describe_bases<T, mod_public>>([&](auto base) {
            using Base = typename decltype(base)::type;
            CopyMembers<Base>(static_cast<const Base&>(from), static_cast<Base&>(to));
        });
        boost::mp11::mp_for_each<describe_members<T, mod_any_access>>(
            [&](auto member) { to.*member.pointer = from.*member.pointer; });
    }
}

/// A type may keep state that content never writes but a copy must share, such as a renderer's mesh: it gives
/// itself `void CopyState(const T& from)`, called after the described fields are assigned.
template <typename T>
void CopyFields(const Component& from, Component& to) {
    CopyMembers<T>(static_cast<const T&>(from), static_cast<T&>(to));
    if constexpr (requires(T& made, const T& source) { made.CopyState(source); })
        static_cast<T&>(to).CopyState(static_cast<const T&>(from));
}

template <typename T>
void VisitHandles(Component& component, HandleVisitor& visitor) {
    HandleFields<T>::Visit(static_cast<T&>(component), visitor, {});
}

template <typename T>
void AddFieldNames(std::vector<std::string_view>& names) {
    using namespace boost::describe;
    if constexpr (DescribedRecord<T>) {
        boost::mp11::mp_for_each<describe_bases<T, mod_public>>(
            [&](auto base) { AddFieldNames<typename decltype(base)::type>(names); });
        boost::mp11::mp_for_each<describe_members<T, mod_any_access>>(
            [&](auto member) { names.push_back(member.name); });
    }
}

}  // namespace registry_detail

/// A world system, filled at start-up by one explicit function per layer (`RegisterEngineComponents` and its like in
/// the layers above), since a static library drops self-registering globals. A type's fields are what
/// BOOST_DESCRIBE_CLASS lists inside it, private `_camelCase` ones included:
///
///     class Blinker final : public Component {
///     public:
///         float Period = 0.5f;  ///< Seconds.
///     private:
///         Handle<Node> _lamp;
///         BOOST_DESCRIBE_CLASS(Blinker, (Component), (Period), (), (_lamp))
///     };
///     registry.Register<Blinker>("Blinker");
///
/// Content writes a field under its member name; "Type" and "Enabled" are taken by every component.
class ComponentRegistry final : public WorldSystem {
public:
    /// The world's registry, added empty when it has none.
    static ComponentRegistry& Of(World& world);

    /// Registering the same type under the same name again does nothing; any other clash throws std::logic_error.
    template <typename T>
        requires std::derived_from<T, Component> && std::default_initializable<T>
    const ComponentType& Register(std::string name) {
        ComponentType type{
            .Name = std::move(name),
            .Type = typeid(T),
            .Fields = {},
            .Create = &registry_detail::Create<T>,
            .ReadFields = &registry_detail::ReadFields<T>,
            .CopyFields = &registry_detail::CopyFields<T>,
            .VisitHandles = HandleFields<T>::Any ? &registry_detail::VisitHandles<T> : nullptr,
        };
        registry_detail::AddFieldNames<T>(type.Fields);
        return Add(std::move(type));
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    /// The registered type of this very class (not of a base), or null.
    const ComponentType* TypeOf(const Component& component) const;
    /// Every name, in order of registration, for messages.
    std::string Names() const;

    /// Reads a component's entry in a template or scene: "Type" is skipped, "Enabled" sets whether it is enabled
    /// and every other member must be a field. Errors name the file and the field.
    static void Read(const ComponentType& type, const JsonReader& entry, Component& component);

private:
    const ComponentType& Add(ComponentType type);

    std::vector<std::unique_ptr<ComponentType>> _types;
    std::map<std::string, const ComponentType*, std::less<>> _byName;
    std::unordered_map<std::type_index, const ComponentType*> _byType;
};

}  // namespace engine
