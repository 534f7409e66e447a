// The first half of `Container::Bind<Types...>()`: the types are named, the class that provides them comes next.
#pragma once

#include <tuple>

#include "engine/inject/BindingBuilder.h"
#include "engine/inject/Container.h"

namespace engine {

/// Binds nothing until `To` or `ToSelf` is called; dropping it unfinished is a compiler warning.
template <typename... Contracts>
class [[nodiscard]] ContractBuilder final {
public:
    /// C provides every named type; it receives no hooks.
    template <typename C>
    BindingBuilder<C> To() {
        return BindingBuilder<C>(_container.template AddBinding<C, Contracts...>(false));
    }

    /// The one named class provides itself; it receives no hooks.
    auto ToSelf()
        requires(sizeof...(Contracts) == 1)
    {
        return To<std::tuple_element_t<0, std::tuple<Contracts...>>>();
    }

private:
    friend class Container;
    explicit ContractBuilder(Container& container) : _container(container) {}

    Container& _container;
};

template <typename... Contracts>
ContractBuilder<Contracts...> Container::Bind() {
    static_assert(sizeof...(Contracts) > 0, "Bind names at least one type");
    return ContractBuilder<Contracts...>(*this);
}

}  // namespace engine
