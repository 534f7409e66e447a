// The value of a stream that only says that something happened, such as a click.
#pragma once

namespace engine {

/// Carries nothing; all units are equal. `Subject<>` and `Stream<Unit>` observers may take no argument.
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

}  // namespace engine
