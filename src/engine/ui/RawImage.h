// A UI picture straight from a texture, such as a render of the car or a loaded photo, with no atlas or slicing.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// Breaks the canvas's batch: it draws with a texture of its own. Without a texture it is a rectangle of its colour.
class RawImage final : public Graphic {
public:
    std::shared_ptr<engine::Texture> Texture;
    /// The part of the texture shown: x, y, width, height in 0..1, y from the top row.
    glm::vec4 UvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void Populate(UiPainter& painter, const UiRect& rect) override;

private:
    BOOST_DESCRIBE_CLASS(RawImage, (Graphic), (UvRect), (), ())
};

}  // namespace engine
