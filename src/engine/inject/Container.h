// The dependency-injection container: bindings, resolution through parent scopes, and the services' lifecycle hooks.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/inject/Binding.h"
#include "engine/inject/Deps.h"
#include "engine/inject/GenericBindingBuilder.h"
#include "engine/inject/InjectionError.h"
#include "engine/inject/LifecycleHooks.h"
#include "engine/inject/TypeName.h"

namespace engine {

class Installer;
template <typename C>
class BindingBuilder;
template <typename... Contracts>
class ContractBuilder;

/// Holds services and makes them on request, giving each its constructor's dependencies (see Deps.h for
/// how a class declares them). An installer fills a container, then `Initialize` starts it:
///
///     void InstallBindings(engine::Container& container) override {
///         container.Bind<IClock>().To<PausableClock>();                 // as one interface: no hooks
///         container.BindInterfacesAndSelfTo<FrameRunner>();              // its interfaces and itself: hooks
///         container.Bind<PathMover>().ToSelf().AsTransient();            // a new one per request
///         container.BindInterfacesTo<CameraSetup>().WithArguments(std::ref(camera));
///     }
///
/// Bindings are single instances unless made transient. A single instance is made on first request (or by
/// `Initialize`, see below), owned by the container unless it was supplied, and destroyed when the container is
/// disposed, newest first; a transient one belongs to whoever asked for it. Each object is made from the container
/// that holds its binding, so a service of the application never receives one of a scene's.
///
/// Only single instances bound with `BindInterfacesTo` or `BindInterfacesAndSelfTo` receive the lifecycle hooks of
/// LifecycleHooks.h; one bound as itself or as named interfaces receives none, whatever it implements. `Initialize`
/// makes every hooked (and `NonLazy`) single instance in binding order and then calls the initialise hooks in binding
/// order; `Tick`, `LateTick` and `FixedTick` call theirs in binding order and allocate nothing; `Dispose` disposes the
/// child containers, then calls the dispose hooks in reverse binding order, then destroys the instances. A container
/// ticks only its own services: whoever runs the frame ticks the application's and the scene's.
///
/// A container is neither copied nor moved: builders, `Lazy` and `Factory` point at it. Everything runs on the main
/// thread. Mistakes throw `InjectionError` naming the chain of requests, as "No binding for IFoo (while resolving
/// A -> B -> IFoo)".
class Container final {
public:
    Container();
    /// A child scope: what it cannot resolve comes from `parent`. Disposing the parent disposes the child first.
    explicit Container(Container& parent);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    /// Disposes the container if that has not happened yet.
    ~Container();

    Container* Parent() const { return _parent; }

    /// Binds the listed types, completed by `.To<Concrete>()` or, for one type, `.ToSelf()`. No hooks.
    template <typename... Contracts>
    [[nodiscard]] ContractBuilder<Contracts...> Bind();
    /// Binds C as each type in `C::Interfaces`; its hooks run when it is a single instance.
    template <typename C>
    BindingBuilder<C> BindInterfacesTo();
    /// As `BindInterfacesTo`, and as C itself.
    template <typename C>
    BindingBuilder<C> BindInterfacesAndSelfTo();
    /// Binds every instance G<X...> of a class template as itself: one single instance per distinct X..., made on
    /// first request. They receive no hooks.
    template <template <typename...> class G>
    GenericBindingBuilder BindGeneric();
    void Install(Installer& installer);

    /// The single instance bound as T here or in the nearest ancestor that binds T.
    template <typename T>
    T& Resolve();
    /// A new T owned by the caller: from T's transient binding, or, when T has no binding, made directly from its
    /// `Inject` list with `arguments` matched to parameters by type. Arguments are only for classes with no binding.
    template <typename T, typename... Arguments>
    std::unique_ptr<T> Create(Arguments&&... arguments);
    /// Every single instance bound as T, this container's first in binding order, then each ancestor's. The way to
    /// use a type bound more than once, which `Resolve` refuses.
    template <typename T>
    std::vector<T*> ResolveAll();
    template <typename T>
    bool HasBinding() const;

    /// Closes the bindings and starts the services; a second call does nothing.
    void Initialize();
    void Tick();
    void LateTick();
    void FixedTick();
    /// Runs once; later calls do nothing. A failing dispose hook is logged and the others still run. Called during a
    /// hook pass, it destroys the instances when the pass ends.
    void Dispose();

    bool Initialized() const { return _state != State::Open; }
    bool Disposed() const { return _state == State::Disposing || _state == State::Disposed; }

private:
    template <typename C>
    friend class BindingBuilder;
    template <typename... Contracts>
    friend class ContractBuilder;

    enum class State { Open, Initialized, Disposing, Disposed };
    struct Found {
        Container* Owner = nullptr;  // Null when nothing was found.
        detail::Contract Contract;
    };
    using GenericCloser = detail::Contract (*)(Container& owner, const detail::GenericBinding& generic);

    /// Puts a requested type on the resolution chain for as long as the request runs.
    class ChainLink final {
    public:
        ChainLink(Container& container, std::string_view name);
        ChainLink(const ChainLink&) = delete;
        ChainLink& operator=(const ChainLink&) = delete;
        ~ChainLink();

    private:
        Container& _root;
    };

    /// Counts a hook pass, so that a dispose during the pass leaves the instances alive until it ends.
    class HookPass final {
    public:
        explicit HookPass(Container& container) : _container(container) { ++_container._hookDepth; }
        HookPass(const HookPass&) = delete;
        HookPass& operator=(const HookPass&) = delete;
        ~HookPass();

    private:
        Container& _container;
    };

    template <typename C, typename... Contracts>
    detail::Binding& AddBinding(bool hooked);
    template <typename C>
    void AddSelfAndInterfaces(detail::Binding& binding, bool self);
    /// Appends a binding; unlike the public calls, also after initialisation, for instances of a generic one.
    detail::Binding& NewBinding(std::string_view name);
    void AddContract(std::type_index type, const detail::Contract& contract);
    detail::GenericBinding& AddGeneric(const void* key, std::string_view name);
    template <typename T>
    Found Find();
    Found Find(std::type_index type, std::string_view name, const void* templateKey, GenericCloser close);
    template <typename T>
    static detail::Contract CloseGeneric(Container& owner, const detail::GenericBinding& generic);
    void* SingleInstance(detail::Binding& binding);
    detail::OwnedObject NewInstance(detail::Binding& binding, const detail::Contract& contract);
    detail::OwnedObject Build(detail::Binding& binding);
    void CheckOpen(std::string_view what, std::string_view name) const;
    Container& Root();
    /// The message followed by the resolution chain, when there is one.
    std::string Describe(const std::string& message);
    [[noreturn]] void Fail(const std::string& message);
    void DestroyInstances();

    Container* _parent = nullptr;
    std::vector<Container*> _children;                        // Live child scopes, oldest first.
    std::vector<std::unique_ptr<detail::Binding>> _bindings;  // In binding order.
    std::unordered_map<std::type_index, std::vector<detail::Contract>> _contracts;
    std::unordered_map<const void*, detail::GenericBinding> _generics;  // By `detail::TemplateKey`.
    std::vector<detail::OwnedObject> _owned;                            // Single instances, oldest first.
    std::vector<ITickable*> _tickables;
    std::vector<ILateTickable*> _lateTickables;
    std::vector<IFixedTickable*> _fixedTickables;
    std::vector<std::string_view> _chain;  // The requests being resolved; kept by the root container only.
    State _state = State::Open;
    int _hookDepth = 0;
    bool _destroyPending = false;
};

namespace detail {

/// One constructor argument: a supplied one when its type matches, else what the container resolves.
/// `Runtime` arguments are a factory's, passed by reference and used once; otherwise they are kept by a binding.
template <typename P, bool Runtime, typename Supplied>
P Obtain(Container& owner, Supplied& supplied) {
    constexpr int index = TupleIndex<std::remove_cvref_t<P>, std::remove_const_t<Supplied>>::Value;
    if constexpr (index >= 0) {
        using Argument = std::tuple_element_t<static_cast<std::size_t>(index), std::remove_const_t<Supplied>>;
        if constexpr (IsReferenceWrapper<std::remove_cvref_t<Argument>>::value)
            return static_cast<P>(std::get<index>(supplied).get());
        else if constexpr (Runtime)
            return static_cast<P>(std::forward<Argument>(std::get<index>(supplied)));
        else
            return static_cast<P>(std::get<index>(supplied));
    } else if constexpr (std::is_same_v<std::remove_cvref_t<P>, Container>) {
        return owner;
    } else if constexpr (std::is_lvalue_reference_v<P>) {
        return owner.Resolve<std::remove_cvref_t<P>>();
    } else if constexpr (IsUniquePtr<P>::value) {
        return owner.Create<typename P::element_type>();
    } else if constexpr (IsLazy<P>::value || IsFactory<P>::value) {
        return P(owner);
    } else {
        static_assert(AlwaysFalse<P>::value,
                      "A parameter taken by value is not resolved: supply it WithArguments or as a factory argument");
    }
}

template <typename C, bool Runtime, typename Supplied, typename... P>
std::unique_ptr<C> ConstructFrom(Container& owner, Supplied& supplied, Deps<P...>*) {
    static_assert(std::is_constructible_v<C, P...>, "The class's constructor does not take its `Inject` list");
    // Braces make the parameters resolve left to right, so creation (and destruction) order is the declared one.
    std::tuple<P...> arguments{Obtain<P, Runtime>(owner, supplied)...};
    return std::apply([](auto&&... a) { return std::make_unique<C>(std::forward<decltype(a)>(a)...); },
                      std::move(arguments));
}

/// Makes a C, its parameters resolved from `owner` unless `supplied` (a tuple) holds one of their type.
template <typename C, bool Runtime, typename Supplied>
std::unique_ptr<C> Construct(Container& owner, Supplied& supplied) {
    return ConstructFrom<C, Runtime>(owner, supplied, static_cast<typename DepsOf<C>::Type*>(nullptr));
}

template <typename... P>
std::string ValueParameterNames(Deps<P...>*) {
    std::string names;
    ((IsResolvable<P> ? void() : void(names += (names.empty() ? "" : ", ") + std::string(TypeName<P>()))), ...);
    return names;
}

/// Gives a binding of C the way to make C from its `Inject` list, or the reason it cannot.
template <typename C>
void SetDefaultCreator(Binding& binding) {
    binding.Create = nullptr;
    binding.Unbuildable.clear();
    if constexpr (std::is_abstract_v<C>) {
        binding.Unbuildable =
            fmt::format("{} is abstract: bind it To a concrete class, FromInstance or FromMethod", TypeName<C>());
    } else if constexpr (!HasInject<C> && !std::is_default_constructible_v<C>) {
        binding.Unbuildable =
            fmt::format("{} has no default constructor and no `using Inject = engine::Deps<...>` list", TypeName<C>());
    } else if constexpr (!Instantiable<C>()) {
        static_assert(ConstructibleFromList<typename DepsOf<C>::Type, C>::Value,
                      "The class's constructor does not take its `Inject` list");
        binding.Unbuildable = fmt::format("{} needs {} supplied WithArguments", TypeName<C>(),
                                          ValueParameterNames(static_cast<typename DepsOf<C>::Type*>(nullptr)));
    } else {
        binding.Create = [](Container& owner) {
            std::tuple<> none;
            return Own(Construct<C, false>(owner, none));
        };
    }
}

}  // namespace detail

template <typename C, typename... Contracts>
detail::Binding& Container::AddBinding(bool hooked) {
    static_assert(((std::is_base_of_v<Contracts, C> || std::is_same_v<Contracts, C>) && ...),
                  "A class can only be bound as itself or as one of its bases");
    CheckOpen("bind", TypeName<C>());
    detail::Binding& binding = NewBinding(TypeName<C>());
    binding.Hooked = hooked;
    if (hooked) binding.Hooks = detail::HookCasts::For<C>();
    detail::SetDefaultCreator<C>(binding);
    (AddContract(typeid(Contracts), detail::Contract::For<C, Contracts>(binding, TypeName<Contracts>())), ...);
    return binding;
}

template <typename C>
void Container::AddSelfAndInterfaces(detail::Binding& binding, bool self) {
    if (self) AddContract(typeid(C), detail::Contract::For<C, C>(binding, TypeName<C>()));
    [&]<typename... I>(Implements<I...>*) {
        static_assert((std::is_base_of_v<I, C> && ...), "`Interfaces` lists a type that is not a base of the class");
        static_assert((!std::is_same_v<I, C> && ...), "`Interfaces` lists the class itself");
        static_assert((!detail::IsHook<I> && ...), "Hooks are found without being listed in `Interfaces`");
        (AddContract(typeid(I), detail::Contract::For<C, I>(binding, TypeName<I>())), ...);
    }(static_cast<typename detail::InterfacesOf<C>::Type*>(nullptr));
}

template <typename C>
BindingBuilder<C> Container::BindInterfacesTo() {
    static_assert(detail::ImplementsAnyHook<C> || !std::is_same_v<typename detail::InterfacesOf<C>::Type, Implements<>>,
                  "The class lists no `Interfaces` and implements no hook: bind it ToSelf or as named interfaces");
    detail::Binding& binding = AddBinding<C>(true);
    AddSelfAndInterfaces<C>(binding, false);
    return BindingBuilder<C>(binding);
}

template <typename C>
BindingBuilder<C> Container::BindInterfacesAndSelfTo() {
    detail::Binding& binding = AddBinding<C>(true);
    AddSelfAndInterfaces<C>(binding, true);
    return BindingBuilder<C>(binding);
}

template <template <typename...> class G>
GenericBindingBuilder Container::BindGeneric() {
    return GenericBindingBuilder(AddGeneric(&detail::TemplateKey<G>::Tag, TypeName<detail::TemplateKey<G>>()));
}

template <typename T>
detail::Contract Container::CloseGeneric(Container& owner, const detail::GenericBinding& generic) {
    detail::Binding& binding = owner.NewBinding(TypeName<T>());
    binding.Lifetime = generic.Lifetime;
    detail::SetDefaultCreator<T>(binding);
    const detail::Contract contract = detail::Contract::For<T, T>(binding, TypeName<T>());
    owner.AddContract(typeid(T), contract);
    return contract;
}

template <typename T>
Container::Found Container::Find() {
    constexpr const void* key = detail::TemplateOf<T>::Key;
    if constexpr (key != nullptr)
        return Find(typeid(T), TypeName<T>(), key, &CloseGeneric<T>);
    else
        return Find(typeid(T), TypeName<T>(), nullptr, nullptr);
}

template <typename T>
T& Container::Resolve() {
    ChainLink link(*this, TypeName<T>());
    const Found found = Find<T>();
    if (!found.Owner) Fail(fmt::format("No binding for {}", TypeName<T>()));
    return *static_cast<T*>(found.Contract.Upcast(found.Owner->SingleInstance(*found.Contract.Target)));
}

template <typename T, typename... Arguments>
std::unique_ptr<T> Container::Create(Arguments&&... arguments) {
    ChainLink link(*this, TypeName<T>());
    const Found found = Find<T>();
    if constexpr (sizeof...(Arguments) > 0) {
        static_assert(std::is_class_v<T> && !std::is_abstract_v<T>, "Only a concrete class takes factory arguments");
        static_assert(detail::HasInject<T>, "A class that takes factory arguments declares its `Inject` list");
        using Check = detail::ArgumentCheck<typename detail::DepsOf<T>::Type, false, Arguments&&...>;
        static_assert(Check::EachMatchesOneParameter, "Each argument's type must appear once in the `Inject` list");
        static_assert(Check::NoTwoOfOneType, "Two arguments of one type cannot be told apart");
        static_assert(Check::ValuesSupplied, "A parameter taken by value is neither resolvable nor supplied");
        static_assert(Check::ReferencesSafe, "A reference parameter needs an argument passed by reference");
        if (found.Owner) Fail(fmt::format("{} has a binding, so it takes no factory arguments", TypeName<T>()));
        auto supplied = std::forward_as_tuple(std::forward<Arguments>(arguments)...);
        return detail::Construct<T, true>(*this, supplied);
    } else {
        if (found.Owner) {
            detail::OwnedObject object = found.Owner->NewInstance(*found.Contract.Target, found.Contract);
            return std::unique_ptr<T>(static_cast<T*>(found.Contract.Upcast(object.release())));
        }
        if constexpr (detail::Instantiable<T>()) {
            std::tuple<> none;
            return detail::Construct<T, false>(*this, none);
        } else {
            Fail(fmt::format("No binding for {}", TypeName<T>()));
        }
    }
}

template <typename T>
std::vector<T*> Container::ResolveAll() {
    ChainLink link(*this, TypeName<T>());
    std::vector<T*> all;
    for (Container* container = this; container; container = container->_parent) {
        const auto found = container->_contracts.find(typeid(T));
        if (found == container->_contracts.end()) continue;
        const std::vector<detail::Contract> contracts = found->second;  // Making one may bind a generic instance.
        for (const detail::Contract& contract : contracts)
            if (contract.Target->Lifetime == detail::Scope::Single)
                all.push_back(static_cast<T*>(contract.Upcast(container->SingleInstance(*contract.Target))));
    }
    return all;
}

template <typename T>
bool Container::HasBinding() const {
    for (const Container* container = this; container; container = container->_parent) {
        if (container->_contracts.contains(typeid(T))) return true;
        if constexpr (detail::TemplateOf<T>::Key != nullptr)
            if (container->_generics.contains(detail::TemplateOf<T>::Key)) return true;
    }
    return false;
}

}  // namespace engine

// The builders need the whole container; they are part of its interface, so they come with it.
#include "engine/inject/BindingBuilder.h"
#include "engine/inject/ContractBuilder.h"
