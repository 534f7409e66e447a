// The fingers on the screen, as the game reads them once a frame: each touch with its phase, position and motion.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    glm::vec2 Position{0};       ///< Pixels from the bottom left of the drawable area.
    glm::vec2 DeltaPosition{0};  ///< Pixels moved since the last frame.
};

/// A world system. The device reports presses, moves and releases as they arrive; at the start of each frame
/// (`Phase::Input`) they become this frame's touches, in the order the fingers went down. A finger that goes down and
/// up within one frame is seen as began in that frame and ended in the next.
class TouchScreen final : public WorldSystem {
public:
    explicit TouchScreen(World& world);
    ~TouchScreen() override;
    static TouchScreen& Of(World& world);

    // Reported by the device, in pixels from the bottom left.
    void Press(int fingerId, glm::vec2 position);
    void Move(int fingerId, glm::vec2 position);
    void Release(int fingerId);
    /// The system took the touch away (a call, a gesture); it ends as released.
    void Cancel(int fingerId);
    /// Ends every finger, as on focus loss.
    void ReleaseAll();

    const std::vector<Touch>& Touches() const { return _touches; }
    std::size_t TouchCount() const { return _touches.size(); }
    const Touch& GetTouch(std::size_t index) const { return _touches[index]; }

    /// Called at the start of each frame.
    void BeginFrame();

private:
    struct Finger {
        int Id;
        glm::vec2 Position;
        glm::vec2 Reported;
        bool Fresh = true;  // Not yet seen by a frame.
        bool Lifted = false;
        bool Canceled = false;
    };
    Finger* FindFinger(int id);

    World* _world;
    HookList::Id _hook;
    std::vector<Finger> _fingers;
    std::vector<Touch> _touches;
};

}  // namespace engine
