/*
 * Keeps a tree of scopes whose bindings are turned into live objects on request, run through their
 * hooks and torn down in reverse. A request puts its name on the chain through ChainLink, Find
 * walks from the asking container towards the root, and SingleInstance or NewInstance calls Build
 * on the container that holds the binding. The chain is shared by the whole tree through Root, so
 * cycle checks and error messages span scopes. State moves from Open to Initialized to Disposing
 * to Disposed, and binding is possible only while Open, apart from instances of a generic binding.
 */
#include "engine/inject/Container.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/inject/Installer.h"

namespace engine {

namespace {

// Deeper than any real graph of services: only a cycle among classes made without a binding gets here.
constexpr std::size_t MaxChainLength = 256;

std::string Join(const std::vector<std::string_view>& names) {
    std::string joined;
    for (std::string_view name : names) {
        if (!joined.empty()) joined += " -> ";
        joined += name;
    }
    return joined;
}

// "engine::detail::TemplateKey<app::Pool>" names the template app::Pool.
std::string_view TemplateName(std::string_view keyName) {
    const std::size_t open = keyName.find('<');
    if (open == std::string_view::npos || keyName.back() != '>') return keyName;
    // The 2 drops both brackets: in the example above, '<' is at index 27 of 38 characters, so 9
    // characters are taken from index 28.
    return keyName.substr(open + 1, keyName.size() - open - 2);
}

}  // namespace

Container::Container() = default;

Container::Container(Container& parent) : _parent(&parent) {
    // Checked before registering, so a refused child leaves no pointer to itself in the parent.
    if (parent.Disposed()) throw InjectionError("Cannot make a child of a disposed container");
    parent._children.push_back(this);
}

Container::~Container() {
    Dispose();
    // A child object may outlive its parent; without this its walk up the scopes would follow a
    // dangling pointer.
    for (Container* child : _children) child->_parent = nullptr;
    if (_parent) std::erase(_parent->_children, this);
}

void Container::Install(Installer& installer) {
    CheckOpen("install", "");
    installer.InstallBindings(*this);
}

// The name is pushed before the checks so that a refusal shows it in the chain. Only the Disposed
// state is refused, not Disposing: dispose hooks can still resolve services, whose instances are
// alive until the hooks are done.
Container::ChainLink::ChainLink(Container& container, std::string_view name) : _root(container.Root()) {
    _root._chain.push_back(name);
    std::string problem;
    if (container._state == State::Disposed)
        problem = fmt::format("{} was asked of a disposed container", name);
    else if (_root._chain.size() > MaxChainLength)
        problem = fmt::format("Dependency chain too long at {}: a cycle among classes with no binding?", name);
    if (problem.empty()) return;
    // Must come before the pop, or the message would lose the name that failed.
    problem = _root.Describe(problem);
    _root._chain.pop_back();  // The destructor will not run.
    throw InjectionError(problem);
}

Container::ChainLink::~ChainLink() {
    _root._chain.pop_back();
}

Container::HookPass::~HookPass() {
    // Passes may nest: if Tick calls FixedTick, the depth goes 2, 1, 0, and a pending destruction
    // waits for the outer Tick to end.
    if (--_container._hookDepth == 0 && _container._destroyPending) _container.DestroyInstances();
}

Container& Container::Root() {
    Container* root = this;
    while (root->_parent) root = root->_parent;
    return *root;
}

std::string Container::Describe(const std::string& message) {
    const std::vector<std::string_view>& chain = Root()._chain;
    // A chain of one holds just the request itself, so printing it would add nothing.
    if (chain.size() <= 1) return message;
    return fmt::format("{} (while resolving {})", message, Join(chain));
}

void Container::Fail(const std::string& message) {
    throw InjectionError(Describe(message));
}

void Container::CheckOpen(std::string_view what, std::string_view name) const {
    if (_state == State::Open) return;
    throw InjectionError(fmt::format("Cannot {}{}{} once the container has {}", what, name.empty() ? "" : " ", name,
                                     Disposed() ? "been disposed" : "initialised"));
}

detail::Binding& Container::NewBinding(std::string_view name) {
    // Each binding has its own allocation because contracts and callers keep references to it
    // while the vector grows.
    detail::Binding& binding = *_bindings.emplace_back(std::make_unique<detail::Binding>());
    binding.Name = name;
    return binding;
}

void Container::AddContract(std::type_index type, const detail::Contract& contract) {
    // The first contract that cannot delete the object is the one remembered; later ones do not
    // replace it.
    if (!contract.Deletable && contract.Target->UndeletableAs.empty()) contract.Target->UndeletableAs = contract.Name;
    _contracts[type].push_back(contract);
}

detail::GenericBinding& Container::AddGeneric(const void* key, std::string_view keyName) {
    const std::string_view name = TemplateName(keyName);
    CheckOpen("bind", name);
    // An existing entry is left untouched on a duplicate. The returned reference survives later
    // insertions, as unordered_map does not move its values.
    const auto [entry, added] = _generics.try_emplace(key, detail::GenericBinding{name});
    if (!added) throw InjectionError(fmt::format("{} is bound twice as a generic service", name));
    return entry->second;
}

// The nearest scope wins, and within a scope an exact contract comes before a generic one. Closing
// a generic adds an exact contract to that scope, so the next request for the same type finds it
// there and makes no second binding. Two contracts in the nearest scope are an error even if an
// ancestor has just one.
Container::Found Container::Find(std::type_index type, std::string_view name, const void* templateKey,
                                 GenericCloser close) {
    for (Container* container = this; container; container = container->_parent) {
        const auto found = container->_contracts.find(type);
        if (found != container->_contracts.end()) {
            const std::vector<detail::Contract>& contracts = found->second;
            if (contracts.size() > 1) {
                std::string targets;
                for (const detail::Contract& contract : contracts)
                    targets += fmt::format("{}{}", targets.empty() ? "" : ", ", contract.Target->Name);
                Fail(fmt::format("{} is bound {} times ({}); use ResolveAll for more than one", name, contracts.size(),
                                 targets));
            }
            return {container, contracts.front()};
        }
        if (templateKey) {
            const auto generic = container->_generics.find(templateKey);
            if (generic != container->_generics.end()) return {container, close(*container, generic->second)};
        }
    }
    return {};
}

detail::OwnedObject Container::Build(detail::Binding& binding) {
    // Still set when a request returns to a binding whose creation has not finished. If A needs B
    // and B needs A, the chain reads A -> B -> A, and it is already the message, so Fail is not
    // used.
    if (binding.Creating) {
        throw InjectionError(fmt::format("Dependency cycle: {}", Join(Root()._chain)));
    }
    if (!binding.Unbuildable.empty()) Fail(binding.Unbuildable);
    binding.Creating = true;
    // Clears the flag on an exception too, so a failed creation is not later mistaken for a cycle.
    struct Done {
        detail::Binding& Binding;
        ~Done() { Binding.Creating = false; }
    } done{binding};
    return binding.Create(*this);
}

void* Container::SingleInstance(detail::Binding& binding) {
    if (binding.Lifetime == detail::Scope::Transient) {
        Fail(fmt::format("{} is bound as transient: take a std::unique_ptr or a Factory of it", binding.Name));
    }
    if (binding.Instance) return binding.Instance;
    detail::OwnedObject object = Build(binding);
    binding.Instance = object.get();
    // Dependencies made during Build were added before this object. If A needs B, the order is B,
    // A, and destroying from the back removes A while B is still alive.
    _owned.push_back(std::move(object));
    return binding.Instance;
}

detail::OwnedObject Container::NewInstance(detail::Binding& binding, const detail::Contract& contract) {
    if (binding.Lifetime == detail::Scope::Single) {
        Fail(fmt::format("{} is bound as a single instance: take a reference to it", contract.Name));
    }
    return Build(binding);
}

void Container::Initialize() {
    if (Disposed()) throw InjectionError("Cannot initialise a disposed container");
    if (_state != State::Open) return;
    // Set before anything is made, so constructors and initialise hooks cannot add bindings and a
    // nested call returns at once.
    _state = State::Initialized;
    // Covers lazy and transient bindings as well, so a binding that cannot be built is reported at
    // start and not on its first request.
    for (const auto& binding : _bindings) {
        if (binding->Instance || binding->Unbuildable.empty()) continue;
        throw InjectionError(binding->Unbuildable);
    }
    // Making one may bind a generic instance, so the list may grow while it is walked.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        detail::Binding& binding = *_bindings[i];
        if (binding.Lifetime != detail::Scope::Single || !(binding.Hooked || binding.NonLazy)) continue;
        // SingleInstance does not touch the chain itself; without this link, errors would omit the
        // service that started the request.
        ChainLink link(*this, binding.Name);
        SingleInstance(binding);
    }
    // Hooks are collected only after the creation loop, since a dependency can be made earlier
    // than its place in binding order. Transient bindings have no Instance and are skipped.
    std::vector<IInitializable*> initializables;
    for (const auto& binding : _bindings) {
        if (!binding->Hooked || !binding->Instance) continue;
        const detail::HookCasts& hooks = binding->Hooks;
        void* instance = binding->Instance;
        if (hooks.Initializable) initializables.push_back(hooks.Initializable(instance));
        if (hooks.Tickable) _tickables.push_back(hooks.Tickable(instance));
        if (hooks.LateTickable) _lateTickables.push_back(hooks.LateTickable(instance));
        if (hooks.FixedTickable) _fixedTickables.push_back(hooks.FixedTickable(instance));
    }
    for (IInitializable* initializable : initializables) initializable->Initialize();
}

// The lists are emptied by a dispose during the pass, which ends it.
void Container::Tick() {
    HookPass pass(*this);
    // The index and the size read at each step stay valid when a hook empties the list; an
    // iterator would not.
    for (std::size_t i = 0; i < _tickables.size(); ++i) _tickables[i]->Tick();
}

void Container::LateTick() {
    HookPass pass(*this);
    for (std::size_t i = 0; i < _lateTickables.size(); ++i) _lateTickables[i]->LateTick();
}

void Container::FixedTick() {
    HookPass pass(*this);
    for (std::size_t i = 0; i < _fixedTickables.size(); ++i) _fixedTickables[i]->FixedTick();
}

void Container::Dispose() {
    if (Disposed()) return;
    // Set first, so a hook that calls Dispose again returns immediately.
    _state = State::Disposing;
    // Children go first because their services may use this container's.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) (*child)->Dispose();
    _tickables.clear();
    _lateTickables.clear();
    _fixedTickables.clear();
    // The decrement happens in the test: 3 bindings give 2, 1, 0, and an empty list gives no step,
    // with no unsigned wrap inside the body.
    for (std::size_t i = _bindings.size(); i-- > 0;) {
        const detail::Binding& binding = *_bindings[i];
        if (!binding.Hooked || !binding.Instance || !binding.Hooks.Disposable) continue;
        try {
            binding.Hooks.Disposable(binding.Instance)->Dispose();
        } catch (const std::exception& error) {
            Log::Error("Disposing {} failed: {}", binding.Name, error.what());
        }
    }
    // A hook further up the stack may belong to one of these instances, so destroying them now
    // would pull the object from under its running method.
    if (_hookDepth > 0)
        _destroyPending = true;
    else
        DestroyInstances();
}

void Container::DestroyInstances() {
    _destroyPending = false;
    _state = State::Disposed;
    while (!_owned.empty()) {
        // Moved out before the pop, so the object's destructor runs at the end of the step, when
        // the list no longer holds it.
        detail::OwnedObject newest = std::move(_owned.back());
        _owned.pop_back();
    }
    // Contracts point at bindings, so they are dropped before them.
    _contracts.clear();
    _generics.clear();
    _bindings.clear();
}

}  // namespace engine
