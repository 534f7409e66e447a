// A renderer's material list as a traffic car paints it: the list and the slot that the body paint replaces.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Material;
}

namespace game::shared {

struct UnpackedPaintData {
    /// The renderer's own list, as it was when the car was made; given back whole with the slot repainted.
    std::vector<std::shared_ptr<engine::Material>> SharedMaterials;
    std::int32_t IndexOfPaintedMaterial = 0;
};

}  // namespace game::shared
