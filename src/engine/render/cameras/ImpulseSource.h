// Jolts the camera and lets it settle: crashes, hits and landings call it.
#pragma once

#include <boost/describe.hpp>

#include "engine/render/cameras/ImpulseChannel.h"
#include "engine/scene/Component.h"

namespace engine {

/// Impulses add up; they stand still while time is scaled to 0 (unless `Shape.UseUnscaledTime`). Every
/// ImpulseListener of the world feels them.
class ImpulseSource final : public Component {
public:
    ImpulseShape Shape;

    /// `strength` is 0 to 1; 1 moves the view by `Shape.Amplitude`. 0 or less does nothing.
    void Generate(float strength = 1);

private:
    BOOST_DESCRIBE_CLASS(ImpulseSource, (Component), (Shape), (), ())
};

}  // namespace engine
