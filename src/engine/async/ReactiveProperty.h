// A value that its owner sets and others watch: the model side of a HUD bar, a timer, a counter.
#pragma once

#include <utility>

#include "engine/async/ReadOnlyReactiveProperty.h"

namespace engine {

/// Hand it out as a `const ReadOnlyReactiveProperty<T>&` to those who only watch.
template <typename T>
class ReactiveProperty final : public ReadOnlyReactiveProperty<T> {
public:
    explicit ReactiveProperty(T value = T(), NotifyMode mode = NotifyMode::OnChange)
        : ReadOnlyReactiveProperty<T>(std::move(value), mode) {}
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ReactiveProperty& operator=(ReactiveProperty&&) noexcept = default;

    /// Delivers `value` to every observer unless it equals the current one and the mode is `OnChange`.
    void SetValue(const T& value) { this->_core->Set(value, false); }
};

}  // namespace engine
