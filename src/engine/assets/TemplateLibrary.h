// Reads templates and scenes from their JSON files and makes instances of templates.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Prototype.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/World.h"

namespace engine {

class Catalogue;
class ComponentRegistry;
struct CatalogueEntry;
class Node;
class Scene;
class SceneLoader;

/// A world system: add one with `world.AddSystem<TemplateLibrary>(world, catalogue)` after the world's
/// ComponentRegistry is filled; the catalogue must outlive the world. Templates are catalogue entries of Type
/// "Template" and scenes of Type "Scene"; docs/content-format.md describes both files. A catalogue entry of Type
/// "Model" (a glTF file) serves as a template too: its parts, each with its mesh renderer, under a root named after
/// the last part of its address, so that templates can be made from it and refer to its parts by path.
///
/// A template is read once, on first use, into a Prototype kept in a holder that is never active. Every content
/// error is a ContentError naming the file and the field, and leaves nothing behind.
class TemplateLibrary final : public WorldSystem {
public:
    TemplateLibrary(World& world, const Catalogue& catalogue);
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;
    ~TemplateLibrary() override;

    /// Throws std::logic_error when the world has none.
    static TemplateLibrary& Of(World& world);

    const Catalogue& GetCatalogue() const { return *_catalogue; }
    const ComponentRegistry& Registry() const { return *_registry; }

    /// The prototype at `address`, read now if it has not been.
    const Prototype& Load(std::string_view address);
    bool IsLoaded(std::string_view address) const { return _prototypes.find(address) != _prototypes.end(); }

    /// A copy as the last child of `parent` or as a new root of `scene`, active (Awake and OnEnable run, in tree
    /// order) before it is returned. See engine::Instantiate.
    Node& Instantiate(const Prototype& prototype, Node& parent);
    Node& Instantiate(const Prototype& prototype, Scene& scene);
    Node& Instantiate(std::string_view address, Node& parent) { return Instantiate(Load(address), parent); }
    Node& Instantiate(std::string_view address, Scene& scene) { return Instantiate(Load(address), scene); }

    /// Builds the scene file at `address` into `scene`. Its roots join the scene together and then become active
    /// one by one, so that every root is in place before the first Awake.
    void BuildScene(std::string_view address, Scene& scene);
    /// Lets `loader` build each scene in the catalogue by its file's name: "scenes/Idle.json" loads as "Idle".
    void RegisterScenes(SceneLoader& loader);
    /// Reads every template and every scene file in the catalogue without running anything, for the content test.
    /// Throws the first error.
    void CheckAll();

private:
    friend class NodeTreeReader;

    const Prototype& LoadModel(const CatalogueEntry& entry);
    bool IsLoading(std::string_view address) const;
    std::string LoadingChain(std::string_view address) const;
    Node& Holder() { return *_holder; }
    /// Destroys a node of the holder. It is moved out first, so that its memory is freed with a scene that lasts.
    void Discard(Node& node);
    /// Builds the roots of a scene file in the holder, their fields read; nothing of them has run.
    std::vector<Node*> BuildSceneRoots(std::string_view address);
    void ReleaseHolder();

    World* _world;
    const Catalogue* _catalogue;
    const ComponentRegistry* _registry;
    std::unique_ptr<Scene> _hidden;  // Never the world's active scene; holds only the holder.
    Node* _holder = nullptr;         // Inactive. Null once the world has ended.
    std::map<std::string, std::unique_ptr<Prototype>, std::less<>> _prototypes;
    std::vector<std::string> _loading;  // Templates being read, outermost first.
    OnEnd _worldEnds;
};

}  // namespace engine
