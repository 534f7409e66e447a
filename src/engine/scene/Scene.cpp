/*
 * Owns the root nodes of a scene, from creation through lookup by path to unloading, which the
 * destructor also triggers.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {

Scene::Scene(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

Scene::~Scene() {
    Unload();
}

Node& Scene::CreateNode(std::string name) {
    auto node = std::make_unique<Node>(*this, std::move(name));
    Node& created = *node;
    _roots.push_back(std::move(node));
    // Activated only once listed in `_roots`, so whatever activation sets off can already find the
    // node.
    created.RefreshActivity(true);
    return created;
}

Node* Scene::Find(std::string_view path) const {
    while (path.starts_with('/')) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so a miss below this one moves on to the next match.
        if (Node* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::Unload() {
    if (_life.Ended()) return;
    // Copied first: destroying a node may create or destroy others.
    while (!_roots.empty()) _roots.back()->Destroy();
    // Ended after the nodes are gone, so `Unloaded()` is still false while they are being
    // destroyed.
    _life.End();
}

}  // namespace engine
