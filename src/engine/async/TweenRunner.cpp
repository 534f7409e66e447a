#include "engine/async/TweenRunner.h"

namespace engine {

void TweenRunner::Update(const Time&) {}

}  // namespace engine
