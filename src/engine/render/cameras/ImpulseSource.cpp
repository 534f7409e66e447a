/*
 * Passes a jolt to the world's ImpulseChannel, adding the channel if needed.
 */
#include "engine/render/cameras/ImpulseSource.h"

namespace engine {

void ImpulseSource::Generate(float strength) {
    ImpulseChannel::Of(GetWorld()).Add(Shape, strength);
}

}  // namespace engine
