// A loaded model: a tree of named parts with their meshes and named materials, from which scene nodes are made.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;
class Mesh;
class Node;
class Scene;

/// One part, in the engine's left-handed space.
struct ModelNode {
    std::string Name;
    int Parent = -1;  ///< Index of an earlier node, or -1 for a top-level part.
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    glm::vec3 Scale{1};
    int Mesh = -1;               ///< Index into `Meshes()`, or -1.
    std::vector<int> Materials;  ///< One per submesh, indices into `Materials()`.
};

/// Shared by everything made from it (see `ModelCache`): instances share its meshes and materials, so changing one
/// of `Materials()` changes every instance; paint a single instance through its renderers' own copies instead.
class Model final {
public:
    Model(std::string path, std::vector<ModelNode> nodes, std::vector<std::shared_ptr<Mesh>> meshes,
          std::vector<std::shared_ptr<Material>> materials);

    const std::string& Path() const { return _path; }
    const std::vector<ModelNode>& Nodes() const { return _nodes; }
    const std::vector<std::shared_ptr<Mesh>>& Meshes() const { return _meshes; }
    const std::vector<std::shared_ptr<Material>>& Materials() const { return _materials; }
    /// The first material of that name, such as "Body"; null when there is none.
    std::shared_ptr<Material> FindMaterial(std::string_view name) const;

    /// A new node named after the file (without extension) under `parent`, with the model's parts below it, each
    /// part with a mesh holding a `MeshRenderer`.
    Node& Instantiate(Node& parent) const;
    /// The same as a root of `scene`.
    Node& Instantiate(Scene& scene) const;

private:
    void Build(Node& root) const;

    std::string _path;
    std::vector<ModelNode> _nodes;
    std::vector<std::shared_ptr<Mesh>> _meshes;
    std::vector<std::shared_ptr<Material>> _materials;
};

}  // namespace engine
