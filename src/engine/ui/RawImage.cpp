/*
 * Emits one quad for a rect that is not empty, using the texture's own batch key when there is one
 * and the shared atlas's white point otherwise.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void RawImage::Populate(UiPainter& painter, const UiRect& rect) {
    if (rect.Empty()) return;
    if (!Texture) {
        const glm::vec2 white = SpriteAtlas::Shared().WhiteUv();
        painter.Quad(rect, white, white, DrawnColor(), {});
        return;
    }
    // UvRect is a corner plus a size, while the quad takes two corners: {0.5, 0, 0.5, 1} becomes
    // (0.5, 0) to (1, 1).
    painter.Quad(rect, {UvRect.x, UvRect.y}, {UvRect.x + UvRect.z, UvRect.y + UvRect.w}, DrawnColor(),
                 {Texture.get(), 0});
}

}  // namespace engine
