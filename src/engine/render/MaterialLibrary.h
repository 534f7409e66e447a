// Materials that content names by catalogue address, taken from the models that define them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetRef.h"
#include "engine/scene/World.h"

namespace engine {

class Catalogue;
class Material;

/// A world system (`MaterialLibrary::Of(world)` adds one). A material's catalogue entry has the Type "Material" and
/// a Path of a glTF file and the material's name after '#':
///
///     {"Address": "Materials/Car R89/Body_Paint_3", "Path": "models/car_r89_paints.gltf#Body_Paint_3",
///      "Type": "Material"}
///
/// Every load of an address gives the very object the model holds, so materials from content are shared: write
/// them into a renderer's slots, never change them.
class MaterialLibrary final : public WorldSystem {
public:
    /// The world's library, added over the world's installed catalogue when it has none.
    static MaterialLibrary& Of(World& world);
    /// `catalogue` outlives the library.
    MaterialLibrary(World& world, const Catalogue& catalogue) : _world(&world), _catalogue(&catalogue) {}

    /// Null for an empty reference; throws ContentError naming the catalogue entry when the address, the file or the
    /// material's name is wrong. Found once, then kept for the library's life.
    std::shared_ptr<Material> Load(std::string_view address);
    std::shared_ptr<Material> Load(const AssetRef<Material>& reference) { return Load(reference.Address); }

private:
    World* _world;
    const Catalogue* _catalogue;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> _loaded;
};

}  // namespace engine
