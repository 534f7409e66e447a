// Pictures that configs name by catalogue address, made into UI sprites.
#pragma once

#include <memory>

#include "common/data/configs/ContentAssets.h"

namespace engine {
class Catalogue;
class Sprite;
}  // namespace engine

namespace common {

struct SpriteExtensions final {
    /// The picture of `icon`'s catalogue entry, below the images folder; an SVG is drawn `units` large. Null for an
    /// empty reference, an address not in the catalogue or a file outside the images folder.
    static std::shared_ptr<engine::Sprite> FromImageRef(const engine::Catalogue& catalogue, const ImageRef& icon,
                                                        float units);
};

}  // namespace common
