/*
 * Keeps loaded models in a map by file path, so that repeated loads share one model.
 */
#include "engine/render/ModelCache.h"

#include <filesystem>

#include "engine/render/Model.h"
#include "engine/render/ModelLoader.h"

namespace engine {

ModelCache& ModelCache::Of(World& world) {
    if (auto* cache = world.FindSystem<ModelCache>()) return *cache;
    return world.AddSystem<ModelCache>();
}

std::shared_ptr<const Model> ModelCache::Load(const std::string& path) {
    std::error_code error;
    // Different spellings of one file, such as "models/../a.gltf" and "a.gltf", get the same key;
    // when the path cannot be resolved, its text as given is the key.
    std::string key = std::filesystem::weakly_canonical(path, error).string();
    if (error || key.empty()) key = path;
    if (auto found = _models.find(key); found != _models.end()) return found->second;
    std::shared_ptr<const Model> model = ModelLoader::Load(path);
    if (model) _models.emplace(std::move(key), model);
    return model;
}

}  // namespace engine
