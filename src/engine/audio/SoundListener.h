// The ears of the game: sound is heard from the node that carries the most recently enabled listener.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Put one on the camera the player looks through. With none enabled, sound is heard from the origin facing +z.
class SoundListener final : public Component {
public:
    /// The listener that hears, or null.
    static SoundListener* Active(World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
