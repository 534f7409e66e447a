/*
 * Registers the listed variants in the catalogue, then asks the renderer once to compile what is
 * pending.
 */
#include "engine/render/ShaderVariantCollection.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/scene/World.h"

namespace engine {

void ShaderVariantCollection::Add(std::string shader, std::vector<std::string> keywords) {
    _variants.push_back({std::move(shader), std::move(keywords)});
    _warmedUp = false;
}

void ShaderVariantCollection::WarmUp() {
    for (const ShaderVariantEntry& variant : _variants)
        ShaderCatalogue::RegisterVariant(variant.Shader, variant.Keywords);
    // Cleared first, so a run with no world or renderer reports 0, not the previous count.
    _lastCompiled = 0;
    if (World* world = World::TryCurrent())
        if (Renderer* renderer = world->FindSystem<Renderer>()) _lastCompiled = renderer->WarmUp();
    _warmedUp = true;
}

}  // namespace engine
