// How a class tells the container what its constructor takes and which interfaces it is bound as.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

namespace engine {

class Container;
template <typename T>
class Lazy;
template <typename T, typename... Arguments>
class Factory;

/// The constructor's parameters, in order. A class made by the container declares them next to the constructor:
///
///     using Inject = engine::Deps<IClock&, Lazy<Windows>, Factory<Card>, float>;
///     Panel(IClock& clock, Lazy<Windows> windows, Factory<Card> cards, float width);
///
/// `X&` and `const X&` are the single instance bound as X; `Container&` is the container that holds the binding;
/// `std::unique_ptr<X>` is a new X owned by the class; `Lazy<X>` and `Factory<X, ...>` are as their headers say.
/// Anything else (a plain value) must be supplied, `WithArguments` on the binding or as a factory's argument; a
/// supplied argument also takes the place of a parameter of its type that the container could resolve.
/// A constructor that does not match its list fails to compile. A class without `Inject` is made with its default
/// constructor. A derived class inherits its base's list, so it declares its own when its constructor differs.
template <typename... Parameters>
struct Deps {};

/// The interfaces that `BindInterfacesTo` and `BindInterfacesAndSelfTo` bind a class as, for example
/// `using Interfaces = engine::Implements<ISaver>;`. The lifecycle hooks are not listed: the container sees them.
template <typename... Interfaces>
struct Implements {};

namespace detail {

template <typename T>
struct AlwaysFalse : std::false_type {};

template <typename T>
concept HasInject = requires { typename T::Inject; };

template <typename T>
struct DepsOf {
    using Type = Deps<>;
};
template <HasInject T>
struct DepsOf<T> {
    using Type = typename T::Inject;
};

template <typename T>
struct InterfacesOf {
    using Type = Implements<>;
};
template <typename T>
    requires requires { typename T::Interfaces; }
struct InterfacesOf<T> {
    using Type = typename T::Interfaces;
};

template <typename T>
struct IsLazy : std::false_type {};
template <typename T>
struct IsLazy<Lazy<T>> : std::true_type {};

template <typename T>
struct IsFactory : std::false_type {};
template <typename T, typename... Arguments>
struct IsFactory<Factory<T, Arguments...>> : std::true_type {};

template <typename T>
struct IsUniquePtr : std::false_type {};
template <typename T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <typename T>
struct IsReferenceWrapper : std::false_type {};
template <typename T>
struct IsReferenceWrapper<std::reference_wrapper<T>> : std::true_type {};

/// A parameter the container can supply by itself.
template <typename P>
constexpr bool IsResolvable =
    std::is_lvalue_reference_v<P> || IsLazy<P>::value || IsFactory<P>::value || IsUniquePtr<P>::value;

/// The type a supplied argument stands for: `std::ref(camera)` and `camera` both stand for a Camera.
template <typename E>
struct ArgumentKey {
    using Type = E;
};
template <typename V>
struct ArgumentKey<std::reference_wrapper<V>> {
    using Type = std::remove_cv_t<V>;
};
template <typename E>
using KeyOf = typename ArgumentKey<std::remove_cvref_t<E>>::Type;

template <typename K, typename... E>
constexpr int IndexOfKey() {
    constexpr bool matches[] = {std::is_same_v<K, KeyOf<E>>..., false};
    for (std::size_t i = 0; i < sizeof...(E); ++i)
        if (matches[i]) return static_cast<int>(i);
    return -1;
}

template <typename K, typename Tuple>
struct TupleIndex;
template <typename K, typename... E>
struct TupleIndex<K, std::tuple<E...>> {
    static constexpr int Value = IndexOfKey<K, E...>();
};

template <typename K, typename... E>
constexpr int CountKey() {
    return (0 + ... + (std::is_same_v<K, KeyOf<E>> ? 1 : 0));
}

/// A reference parameter must not end up pointing at a temporary: a supplied value kept by a binding may be taken as
/// `const X&`; a factory's argument may be taken by reference only when it was passed by reference.
template <typename P, bool Kept, typename... E>
constexpr bool ReferenceIsSafe() {
    constexpr int index = IndexOfKey<std::remove_cvref_t<P>, E...>();
    if constexpr (index < 0 || !std::is_reference_v<P>) {
        return true;
    } else {
        using Argument = std::tuple_element_t<static_cast<std::size_t>(index), std::tuple<E...>>;
        if constexpr (IsReferenceWrapper<std::remove_cvref_t<Argument>>::value)
            return true;
        else if constexpr (Kept)
            return std::is_const_v<std::remove_reference_t<P>>;
        else
            return std::is_lvalue_reference_v<Argument>;
    }
}

/// Compile-time checks of the arguments `E...` supplied for a class whose parameters are `List`.
template <typename List, bool Kept, typename... E>
struct ArgumentCheck;
template <typename... P, bool Kept, typename... E>
struct ArgumentCheck<Deps<P...>, Kept, E...> {
    static constexpr bool EachMatchesOneParameter = ((CountKey<KeyOf<E>, P...>() == 1) && ...);
    static constexpr bool NoTwoOfOneType = ((CountKey<KeyOf<E>, E...>() == 1) && ...);
    static constexpr bool ValuesSupplied =
        ((IsResolvable<P> || IndexOfKey<std::remove_cvref_t<P>, E...>() >= 0) && ...);
    static constexpr bool ReferencesSafe = (ReferenceIsSafe<P, Kept, E...>() && ...);
};

template <typename List>
struct AllResolvableList;
template <typename... P>
struct AllResolvableList<Deps<P...>> {
    static constexpr bool Value = (IsResolvable<P> && ...);
};

template <typename List, typename T>
struct ConstructibleFromList;
template <typename... P, typename T>
struct ConstructibleFromList<Deps<P...>, T> {
    static constexpr bool Value = std::is_constructible_v<T, P...>;
};

/// The class can be made with nothing supplied.
template <typename T>
constexpr bool Instantiable() {
    if constexpr (std::is_abstract_v<T> || !std::is_class_v<T>)
        return false;
    else if constexpr (HasInject<T>)
        return AllResolvableList<typename DepsOf<T>::Type>::Value;
    else
        return std::is_default_constructible_v<T>;
}

}  // namespace detail
}  // namespace engine
