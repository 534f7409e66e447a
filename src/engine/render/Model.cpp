/*
 * Holds the parts, meshes and materials of one model file and builds scene nodes from them. Both
 * Instantiate overloads make a root node and hand it to Build, which adds the parts below it in
 * list order and gives each part with a valid mesh index a MeshRenderer on the shared meshes and
 * materials.
 */
#include "engine/render/Model.h"

#include <filesystem>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Model::Model(std::string path, std::vector<ModelNode> nodes, std::vector<std::shared_ptr<Mesh>> meshes,
             std::vector<std::shared_ptr<Material>> materials)
    : _path(std::move(path)), _nodes(std::move(nodes)), _meshes(std::move(meshes)), _materials(std::move(materials)) {}

std::shared_ptr<Material> Model::FindMaterial(std::string_view name) const {
    for (const auto& material : _materials)
        if (material && material->Name() == name) return material;
    return nullptr;
}

Node& Model::Instantiate(Node& parent) const {
    // The stem drops folder and extension: "models/car_r89_paints.gltf" gives a root named
    // "car_r89_paints".
    Node& root = parent.CreateChild(std::filesystem::path(_path).stem().string());
    Build(root);
    return root;
}

Node& Model::Instantiate(Scene& scene) const {
    Node& root = scene.CreateNode(std::filesystem::path(_path).stem().string());
    Build(root);
    return root;
}

void Model::Build(Node& root) const {
    std::vector<Node*> made(_nodes.size(), nullptr);
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        const ModelNode& part = _nodes[i];
        // Works in one pass because parents come earlier in the list. A parent that is not made
        // yet is still null in `made`, and its child then goes directly under the root.
        Node& parent = part.Parent >= 0 && made[std::size_t(part.Parent)] ? *made[std::size_t(part.Parent)] : root;
        Node& node = parent.CreateChild(part.Name);
        node.SetLocalPose(part.Position, part.Rotation);
        node.SetLocalScale(part.Scale);
        made[i] = &node;
        if (part.Mesh < 0 || std::size_t(part.Mesh) >= _meshes.size()) continue;
        std::vector<std::shared_ptr<Material>> materials;
        // A bad index becomes a null slot instead of being skipped, so that slot i keeps matching
        // submesh i.
        for (int index : part.Materials)
            materials.push_back(index >= 0 && std::size_t(index) < _materials.size() ? _materials[std::size_t(index)]
                                                                                     : nullptr);
        auto& renderer = node.AddComponent<MeshRenderer>();
        renderer.SetMesh(_meshes[std::size_t(part.Mesh)]);
        renderer.SetSharedMaterials(std::move(materials));
    }
}

}  // namespace engine
