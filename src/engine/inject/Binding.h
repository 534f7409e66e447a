// The records a container keeps for each binding; only the container and its builders use them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/inject/LifecycleHooks.h"

namespace engine {

class Container;

namespace detail {

/// An object made by the container, deleted as its own type.
using OwnedObject = std::unique_ptr<void, void (*)(void*)>;

template <typename C>
OwnedObject Own(std::unique_ptr<C> object) {
    return OwnedObject(object.release(), [](void* pointer) { delete static_cast<C*>(pointer); });
}

enum class Scope { Single, Transient };
enum class Source { Constructor, Instance, Method };

/// How to reach each lifecycle hook from the concrete object; null where the class does not implement it.
struct HookCasts {
    IInitializable* (*Initializable)(void*) = nullptr;
    ITickable* (*Tickable)(void*) = nullptr;
    ILateTickable* (*LateTickable)(void*) = nullptr;
    IFixedTickable* (*FixedTickable)(void*) = nullptr;
    IDisposable* (*Disposable)(void*) = nullptr;

    bool Any() const { return Initializable || Tickable || LateTickable || FixedTickable || Disposable; }

    template <typename C>
    static HookCasts For() {
        HookCasts casts;
        casts.Initializable = Cast<IInitializable, C>();
        casts.Tickable = Cast<ITickable, C>();
        casts.LateTickable = Cast<ILateTickable, C>();
        casts.FixedTickable = Cast<IFixedTickable, C>();
        casts.Disposable = Cast<IDisposable, C>();
        return casts;
    }

private:
    template <typename Hook, typename C>
    static constexpr auto Cast() -> Hook* (*)(void*) {
        if constexpr (std::is_base_of_v<Hook, C>)
            return [](void* concrete) -> Hook* { return static_cast<C*>(concrete); };
        else
            return nullptr;
    }
};

template <typename C>
constexpr bool ImplementsAnyHook =
    std::is_base_of_v<IInitializable, C> || std::is_base_of_v<ITickable, C> || std::is_base_of_v<ILateTickable, C> ||
    std::is_base_of_v<IFixedTickable, C> || std::is_base_of_v<IDisposable, C>;

template <typename I>
constexpr bool IsHook =
    std::is_same_v<I, IInitializable> || std::is_same_v<I, ITickable> || std::is_same_v<I, ILateTickable> ||
    std::is_same_v<I, IFixedTickable> || std::is_same_v<I, IDisposable>;

/// One binding: what makes the object, how long it lives, and whether it receives hooks.
struct Binding {
    std::string_view Name;  // The concrete type, for messages.
    Scope Lifetime = Scope::Single;
    bool Hooked = false;   // Bound with its interfaces, as a single instance: receives the lifecycle hooks.
    bool NonLazy = false;  // Made by `Initialize` even when nobody asks for it.
    Source Origin = Source::Constructor;
    std::function<OwnedObject(Container&)> Create;  // Given the container that holds the binding.
    void* Instance = nullptr;  // A single binding's object once it exists; owned by the container unless supplied.
    bool Creating = false;     // Set while the object is being made, to catch cycles.
    std::string Unbuildable;   // Why `Create` cannot make the object as bound; empty when it can.
    HookCasts Hooks;
    std::string_view UndeletableAs;  // A contract with no virtual destructor, which a transient cannot be handed as.
};

/// A type that resolves to a binding, and how to turn the concrete object into that type.
struct Contract {
    Binding* Target = nullptr;
    void* (*Upcast)(void* concrete) = nullptr;
    bool Deletable = false;  // A `std::unique_ptr` of this type may delete the concrete object.
    std::string_view Name;

    template <typename C, typename K>
    static Contract For(Binding& target, std::string_view name) {
        return {&target, [](void* concrete) -> void* { return static_cast<K*>(static_cast<C*>(concrete)); },
                std::is_same_v<C, K> || std::has_virtual_destructor_v<K>, name};
    }
};

/// A class template bound once for every type argument it is asked for.
struct GenericBinding {
    std::string_view Name;
    Scope Lifetime = Scope::Single;
};

/// A key that is the same for every instance of one class template.
template <template <typename...> class G>
struct TemplateKey {
    static constexpr char Tag = 0;
};

template <typename T>
struct TemplateOf {
    static constexpr const void* Key = nullptr;
};
template <template <typename...> class G, typename... A>
struct TemplateOf<G<A...>> {
    static constexpr const void* Key = &TemplateKey<G>::Tag;
};

}  // namespace detail
}  // namespace engine
