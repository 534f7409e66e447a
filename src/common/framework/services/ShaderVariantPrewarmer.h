// Has the authored shader variants compiled during start-up, so the first frames of play do not stall on them.
#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/inject/Deps.h"
#include "engine/render/ShaderVariantCollection.h"

namespace common {

/// Made by the root installer with the collection set on it.
class ShaderVariantPrewarmer final {
public:
    using Inject = engine::Deps<std::shared_ptr<engine::ShaderVariantCollection>>;
    explicit ShaderVariantPrewarmer(std::shared_ptr<engine::ShaderVariantCollection> shaders)
        : _shaders(std::move(shaders)) {}

    /// Starts the warm-up and completes once the collection reports itself warmed up, tested now and then once a
    /// frame, with no time limit and no cancellation. Without a collection there is nothing to wait for.
    engine::Task<> Warmup();

private:
    std::shared_ptr<engine::ShaderVariantCollection> _shaders;
};

}  // namespace common
