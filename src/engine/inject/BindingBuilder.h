// Finishes a binding: its lifetime, where its object comes from, and the arguments it is made with.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/inject/Container.h"

namespace engine {

/// Returned by the container's `Bind...` calls. Each call changes the binding at once, in any order. Unless told
/// otherwise a binding is a single instance made with the class's `Inject` list.
template <typename C>
class BindingBuilder final {
public:
    BindingBuilder& AsSingle() {
        _binding.Lifetime = detail::Scope::Single;
        _binding.Hooked = _withInterfaces;
        return *this;
    }

    /// A new object on every request, owned by whoever asked; it receives no hooks.
    BindingBuilder& AsTransient() {
        if (_binding.Origin == detail::Source::Instance) Refuse("an instance binding cannot be transient");
        if (_binding.NonLazy) Refuse("a NonLazy binding cannot be transient");
        if (!_binding.UndeletableAs.empty())
            Refuse(fmt::format("{} has no virtual destructor, so a transient cannot be handed out as it",
                               _binding.UndeletableAs));
        _binding.Lifetime = detail::Scope::Transient;
        _binding.Hooked = false;
        return *this;
    }

    /// Made by `Initialize` even when nothing asks for it, such as an object that must exist from the start.
    BindingBuilder& NonLazy() {
        if (_binding.Lifetime == detail::Scope::Transient) Refuse("a transient binding cannot be NonLazy");
        _binding.NonLazy = true;
        return *this;
    }

    /// Values for the constructor, each matched to the one parameter of its type in `C::Inject` (see Deps.h). They are
    /// copied into the binding; pass `std::ref(x)` for a reference parameter, and keep x alive as long as the binding.
    template <typename... Arguments>
    BindingBuilder& WithArguments(Arguments&&... arguments) {
        static_assert(detail::HasInject<C>, "A class given arguments declares its `Inject` list");
        using Check = detail::ArgumentCheck<typename detail::DepsOf<C>::Type, true, std::decay_t<Arguments>...>;
        static_assert(Check::EachMatchesOneParameter, "Each argument's type must appear once in the `Inject` list");
        static_assert(Check::NoTwoOfOneType, "Two arguments of one type cannot be told apart");
        static_assert(Check::ValuesSupplied, "A parameter taken by value is neither resolvable nor supplied");
        static_assert(Check::ReferencesSafe, "Pass std::ref(x) for a non-const reference parameter");
        if (_binding.Origin != detail::Source::Constructor) Refuse("arguments only go to a class the container makes");
        _binding.Create = [supplied = std::tuple<std::decay_t<Arguments>...>(std::forward<Arguments>(arguments)...)](
                              Container& owner) { return detail::Own(detail::Construct<C, false>(owner, supplied)); };
        _binding.Unbuildable.clear();
        return *this;
    }

    /// An object that somebody else owns and keeps alive for as long as the container.
    BindingBuilder& FromInstance(C& instance) {
        if (_binding.Lifetime == detail::Scope::Transient) Refuse("a transient binding cannot be an instance");
        _binding.Origin = detail::Source::Instance;
        _binding.Instance = &instance;
        _binding.Create = nullptr;
        _binding.Unbuildable.clear();
        return *this;
    }

    /// `make` returns a `std::unique_ptr<C>`; it may take the container that holds the binding. It runs once for a
    /// single instance and on every request for a transient one.
    template <typename Make>
    BindingBuilder& FromMethod(Make make) {
        if (_binding.Origin == detail::Source::Instance) Refuse("an instance binding cannot also have a method");
        _binding.Origin = detail::Source::Method;
        _binding.Unbuildable.clear();
        _binding.Create = [make = std::move(make)](Container& owner) {
            std::unique_ptr<C> made;
            if constexpr (std::is_invocable_r_v<std::unique_ptr<C>, Make&, Container&>)
                made = make(owner);
            else if constexpr (std::is_invocable_r_v<std::unique_ptr<C>, Make&>)
                made = make();
            else
                static_assert(detail::AlwaysFalse<Make>::value, "FromMethod takes a function returning unique_ptr<C>");
            if (!made) throw InjectionError(fmt::format("The method bound for {} made nothing", TypeName<C>()));
            return detail::Own(std::move(made));
        };
        return *this;
    }

private:
    friend class Container;
    template <typename... Contracts>
    friend class ContractBuilder;

    explicit BindingBuilder(detail::Binding& binding) : _binding(binding), _withInterfaces(binding.Hooked) {}

    [[noreturn]] void Refuse(const std::string& why) const {
        throw InjectionError(fmt::format("Cannot bind {}: {}", TypeName<C>(), why));
    }

    detail::Binding& _binding;
    bool _withInterfaces;  // Bound with its interfaces, so it is hooked while it is a single instance.
};

}  // namespace engine
