// The kinds of asset that configs name by address but never load themselves: pictures and materials.
#pragma once

#include "engine/assets/AssetRef.h"

namespace engine {
struct Image;
class Material;
}  // namespace engine

namespace common {

/// An icon or picture, e.g. "Images/Icons/Power"; empty for none.
using ImageRef = engine::AssetRef<engine::Image>;
/// A render material, e.g. "Materials/Chest Gold"; empty for none.
using MaterialRef = engine::AssetRef<engine::Material>;

}  // namespace common
