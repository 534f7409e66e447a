// Loads each model file once and hands out the same model to every caller.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/World.h"

namespace engine {

class Model;

/// A world system (`world.AddSystem<ModelCache>()`), or any owner's member. Models live as long as the cache or
/// their last user. A failed load is not remembered: the next ask tries the file again (and logs again).
class ModelCache final : public WorldSystem {
public:
    /// The world's cache, added empty when it has none.
    static ModelCache& Of(World& world);

    /// Null, with an error naming the file, when it cannot be read.
    std::shared_ptr<const Model> Load(const std::string& path);
    std::size_t Count() const { return _models.size(); }
    void Clear() { _models.clear(); }

private:
    std::map<std::string, std::shared_ptr<const Model>> _models;
};

}  // namespace engine
