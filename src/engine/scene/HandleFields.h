// Finds the node and component handles inside a described record, so that copies of a tree can point at each other.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

/// Told of each live handle found. `field` is the described member of the component that holds it.
class HandleVisitor {
public:
    /// Returns what the handle should point at from now on; `&target` leaves it as it is.
    virtual Object* Visit(Object& target, std::string_view field) = 0;

protected:
    ~HandleVisitor() = default;
};

/// Walks one type. `Any` is false for types that can hold no handle, so that their walk costs nothing. Handles are
/// found directly, in described records (members and described bases), vectors, arrays, optionals and map values.
template <typename T>
struct HandleFields {
    static constexpr bool Any = false;
    static void Visit(T&, HandleVisitor&, std::string_view) {}
};

template <typename T>
struct HandleFields<Handle<T>> {
    static constexpr bool Any = true;
    static void Visit(Handle<T>& handle, HandleVisitor& visitor, std::string_view field) {
        T* target = handle.Get();
        if (!target) return;
        Object* replacement = visitor.Visit(*target, field);
        if (replacement != static_cast<Object*>(target)) handle = static_cast<T*>(replacement);
    }
};

namespace handle_detail {

template <typename Range>
struct RangeFields {
    using Element = std::remove_cvref_t<decltype(*std::declval<Range&>().begin())>;
    static constexpr bool Any = HandleFields<Element>::Any;
    static void Visit(Range& range, HandleVisitor& visitor, std::string_view field) {
        if constexpr (Any)
            for (auto& element : range) HandleFields<Element>::Visit(element, visitor, field);
    }
};

template <typename Map>
struct MapFields {
    using Mapped = typename Map::mapped_type;
    static constexpr bool Any = HandleFields<Mapped>::Any;
    static void Visit(Map& map, HandleVisitor& visitor, std::string_view field) {
        if constexpr (Any)
            for (auto& entry : map) HandleFields<Mapped>::Visit(entry.second, visitor, field);
    }
};

}  // namespace handle_detail

template <typename T, typename Allocator>
struct HandleFields<std::vector<T, Allocator>> : handle_detail::RangeFields<std::vector<T, Allocator>> {};
template <typename T, std::size_t N>
struct HandleFields<std::array<T, N>> : handle_detail::RangeFields<std::array<T, N>> {};
template <typename Key, typename T, typename Compare, typename Allocator>
struct HandleFields<std::map<Key, T, Compare, Allocator>>
    : handle_detail::MapFields<std::map<Key, T, Compare, Allocator>> {};
template <typename Key, typename T, typename Hash, typename Equal, typename Allocator>
struct HandleFields<std::unordered_map<Key, T, Hash, Equal, Allocator>>
    : handle_detail::MapFields<std::unordered_map<Key, T, Hash, Equal, Allocator>> {};

template <typename T>
struct HandleFields<std::optional<T>> {
    static constexpr bool Any = HandleFields<T>::Any;
    static void Visit(std::optional<T>& value, HandleVisitor& visitor, std::string_view field) {
        if constexpr (Any)
            if (value) HandleFields<T>::Visit(*value, visitor, field);
    }
};

template <typename T>
    requires(std::is_class_v<T> && boost::describe::has_describe_members<T>::value)
struct HandleFields<T> {
    static constexpr boost::describe::modifiers AllAccess = boost::describe::mod_any_access;

    static constexpr bool Compute() {
        bool any = false;
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_public>>([&](auto base) {
            using Base = typename decltype(base)::type;
            any = any || HandleFields<Base>::Any;
        });
        boost::mp11::mp_for_each<boost::describe::describe_members<T, AllAccess>>([&](auto member) {
            using Field = std::remove_cvref_t<decltype(std::declval<T&>().*decltype(member)::pointer)>;
            any = any || HandleFields<Field>::Any;
        });
        return any;
    }
    static constexpr bool Any = Compute();

    /// Members of a nested record report the field of the component that holds the record.
    static void Visit(T& value, HandleVisitor& visitor, std::string_view field) {
        if constexpr (Any) {
            boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_public>>([&](auto base) {
                using Base = typename decltype(base)::type;
                HandleFields<Base>::Visit(static_cast<Base&>(value), visitor, field);
            });
            boost::mp11::mp_for_each<boost::describe::describe_members<T, AllAccess>>([&](auto member) {
                using Field = std::remove_cvref_t<decltype(value.*member.pointer)>;
                HandleFields<Field>::Visit(value.*member.pointer, visitor, field.empty() ? member.name : field);
            });
        }
    }
};

}  // namespace engine
