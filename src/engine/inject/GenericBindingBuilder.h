// Finishes the binding of a class template, whose every instance is bound as itself.
#pragma once

#include "engine/inject/Binding.h"

namespace engine {

/// Returned by `Container::BindGeneric`. Each instance of the template is a single instance unless made transient.
class GenericBindingBuilder final {
public:
    explicit GenericBindingBuilder(detail::GenericBinding& binding) : _binding(binding) {}

    GenericBindingBuilder& AsSingle() {
        _binding.Lifetime = detail::Scope::Single;
        return *this;
    }
    GenericBindingBuilder& AsTransient() {
        _binding.Lifetime = detail::Scope::Transient;
        return *this;
    }

private:
    detail::GenericBinding& _binding;
};

}  // namespace engine
