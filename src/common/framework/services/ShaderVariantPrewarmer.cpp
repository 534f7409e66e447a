/*
 * Starts the collection's warm-up, then suspends until it is finished.
 */
#include "common/framework/services/ShaderVariantPrewarmer.h"

#include "engine/async/Waits.h"

namespace common {

engine::Task<> ShaderVariantPrewarmer::Warmup() {
    if (!_shaders) co_return;
    _shaders->WarmUp();
    // The lambda copies the shared_ptr, keeping the collection alive throughout the wait.
    co_await engine::WaitUntil([shaders = _shaders] { return shaders->IsWarmedUp(); });
}

}  // namespace common
