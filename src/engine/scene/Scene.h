// A named set of root nodes that is loaded and unloaded as one; the persistent scene is never unloaded.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

class Node;
class World;

class Scene final {
public:
    Scene(World& world, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    World& GetWorld() const { return *_world; }
    /// Ends as the scene unloads, after its nodes are destroyed. Work started for the scene attaches here.
    Lifetime& Life() { return _life; }
    bool Unloaded() const { return _life.Ended(); }

    Node& CreateNode(std::string name);
    std::size_t RootCount() const { return _roots.size(); }
    Node& Root(std::size_t index) const { return *_roots[index]; }
    /// "Root/Child" from one of the roots.
    Node* Find(std::string_view path) const;

    /// Destroys every node and ends the lifetime; the scene stays empty afterwards.
    void Unload();

private:
    friend class Node;

    World* _world;
    std::string _name;
    std::vector<std::unique_ptr<Node>> _roots;
    Lifetime _life;
};

}  // namespace engine
