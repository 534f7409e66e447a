/*
 * Resolves a catalogue address to a material that a model holds: the catalogue gives the entry,
 * the world's ModelCache loads the model file, and the model is searched by material name. Only a
 * finished result is stored, so an address that failed goes through the whole lookup again on its
 * next load.
 */
#include "engine/render/MaterialLibrary.h"

#include <fmt/format.h>

#include "engine/assets/Catalogue.h"
#include "engine/core/ContentError.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/ModelCache.h"

namespace engine {

MaterialLibrary& MaterialLibrary::Of(World& world) {
    if (auto* library = world.FindSystem<MaterialLibrary>()) return *library;
    return world.AddSystem<MaterialLibrary>(world, Catalogue::Of(world));
}

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view address) {
    if (address.empty()) return nullptr;
    if (const auto found = _loaded.find(address); found != _loaded.end()) return found->second;
    const Catalogue& catalogue = *_catalogue;
    const CatalogueEntry& entry = catalogue.Get(address);
    // Throws on every call, so the code below a failed check does not run and may rely on what was
    // checked.
    const auto fail = [&](const std::string& problem) {
        throw ContentError(catalogue.SourceName(entry), "", fmt::format("material \"{}\": {}", address, problem));
    };
    if (entry.Type != "Material") fail(fmt::format("listed as {}, not as a Material", entry.Type));
    // The last '#' splits the path: in "models/car_r89_paints.gltf#Body_Paint_3" it is at 26, so
    // the file is the first 26 characters and the name starts at 27.
    const std::size_t hash = entry.Path.rfind('#');
    if (hash == std::string::npos || hash + 1 == entry.Path.size())
        fail("its path names no material; expected \"<model file>#<material name>\"");
    const std::string file = entry.Path.substr(0, hash);
    const std::string_view name = std::string_view(entry.Path).substr(hash + 1);
    const std::shared_ptr<const Model> model = ModelCache::Of(*_world).Load((catalogue.Folder() / file).string());
    if (!model) fail(fmt::format("{} is not a readable model", file));
    std::shared_ptr<Material> material = model->FindMaterial(name);
    if (!material) fail(fmt::format("{} has no material named \"{}\"", file, name));
    _loaded.emplace(std::string(address), material);
    return material;
}

}  // namespace engine
