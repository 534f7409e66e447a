/*
 * Reads catalogue entries into node trees under an inactive holder in a hidden scene. Load keeps
 * each finished template or model as a prototype and returns the same one next time, while the
 * roots of a scene are built afresh on each call, then either moved into a real scene by
 * BuildScene or thrown away by CheckAll. JSON content is read in two passes: the nodes are built
 * first, then their fields are read inside a ReferenceScope. The holder goes when the world ends
 * or the library is destroyed, and nothing can be loaded after that.
 */
#include "engine/assets/TemplateLibrary.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "engine/assets/Catalogue.h"
#include "engine/assets/NodeTreeReader.h"
#include "engine/assets/ReferenceScope.h"
#include "engine/core/ContentError.h"
#include "engine/core/JsonDocument.h"
#include "engine/render/Model.h"
#include "engine/render/ModelCache.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace engine {
namespace {

constexpr std::string_view TemplateType = "Template";
constexpr std::string_view ModelType = "Model";
constexpr std::string_view SceneType = "Scene";

// "Templates/Traffic Van" gives "Traffic Van", and an address without a slash comes back whole.
// The result is a view into the argument, so it must not outlive it.
std::string_view LastName(std::string_view address) {
    const std::size_t slash = address.rfind('/');
    return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

// The match is exact. An entry with an empty Type reads "as no type" in the message, one of Type
// "Scene" reads "as a Scene".
void CheckType(const Catalogue& catalogue, const CatalogueEntry& entry, std::string_view type) {
    if (entry.Type == type) return;
    throw ContentError(catalogue.SourceName(entry), "",
                       fmt::format("expected a {}, but the catalogue lists \"{}\" as {}", type, entry.Address,
                                   entry.Type.empty() ? "no type" : "a " + entry.Type));
}

}  // namespace

TemplateLibrary::TemplateLibrary(World& world, const Catalogue& catalogue)
    : _world(&world),
      _catalogue(&catalogue),
      _registry(&ComponentRegistry::Of(world)),
      _hidden(std::make_unique<Scene>(world, "Prototypes")),
      _worldEnds(world.Life(), [this] { ReleaseHolder(); }) {
    _holder = &_hidden->CreateNode("Prototypes");
    // Switched off before anything is built below it, so that components read into the holder do
    // not run.
    _holder->SetActive(false);
}

TemplateLibrary::~TemplateLibrary() {
    ReleaseHolder();
}

TemplateLibrary& TemplateLibrary::Of(World& world) {
    if (auto* library = world.FindSystem<TemplateLibrary>()) return *library;
    throw std::logic_error("This world has no TemplateLibrary; add one with AddSystem<TemplateLibrary>");
}

// Reached from the world's end and from the destructor; the second call finds a null holder and
// returns. The prototypes go first because they refer to nodes below the holder.
void TemplateLibrary::ReleaseHolder() {
    if (!_holder) return;
    _prototypes.clear();
    Discard(*std::exchange(_holder, nullptr));
}

void TemplateLibrary::Discard(Node& node) {
    // Nodes of the hidden scene must not wait in the world's graveyard: the scene may be gone when they are freed.
    node.SetActive(false);
    node.SetParent(nullptr, false, &_world->Persistent());
    node.Destroy();
}

bool TemplateLibrary::IsLoading(std::string_view address) const {
    return std::find(_loading.begin(), _loading.end(), address) != _loading.end();
}

// With A, B and C being read, outermost first, asking for B gives "B" → "C" → "B". An address that
// is not being read gives just itself.
std::string TemplateLibrary::LoadingChain(std::string_view address) const {
    std::string chain;
    for (auto at = std::find(_loading.begin(), _loading.end(), address); at != _loading.end(); ++at)
        chain += fmt::format("\"{}\" → ", *at);
    return chain + fmt::format("\"{}\"", address);
}

// The reference returned stays good until ReleaseHolder clears the map.
const Prototype& TemplateLibrary::Load(std::string_view address) {
    if (const auto found = _prototypes.find(address); found != _prototypes.end()) return *found->second;
    if (!_holder) throw std::logic_error("The template library's world has ended");
    const CatalogueEntry& entry = _catalogue->Get(address);
    if (entry.Type == ModelType) return LoadModel(entry);
    CheckType(*_catalogue, entry, TemplateType);
    const JsonDocument document = _catalogue->LoadDocument(address);

    // Done takes the address off again on return and on a throw alike. Nested loads finish before
    // the outer one, so the last entry is then this call's own.
    _loading.emplace_back(address);
    struct Done {
        std::vector<std::string>& Loading;
        ~Done() { Loading.pop_back(); }
    } done{_loading};
    NodeTreeReader reader(*this);
    Node& root = reader.Build(document.Root(), *_holder, NodeTreeReader::Place::TemplateRoot, {}, LastName(address));
    try {
        // The whole tree exists by now, so a field may point to a node that comes later in the
        // file than itself.
        ReferenceScope scope(*_registry, _catalogue, root);
        reader.ReadFields(document.Root(), NodeTreeReader::Place::TemplateRoot);
    } catch (...) {
        // The half-read tree would otherwise stay in the holder. Nothing has been cached yet, so a
        // later Load starts again from the file.
        Discard(root);
        throw;
    }
    auto prototype = std::make_unique<Prototype>(entry.Address, _catalogue->SourceName(entry), root);
    return *_prototypes.emplace(entry.Address, std::move(prototype)).first->second;
}

// Called only by Load, which has already looked in the cache and made sure that there is a holder.
const Prototype& TemplateLibrary::LoadModel(const CatalogueEntry& entry) {
    const std::shared_ptr<const Model> model =
        ModelCache::Of(*_world).Load(_catalogue->FilePath(entry.Address).string());
    if (!model) throw ContentError(_catalogue->SourceName(entry), "", "not a readable glTF model (the log says why)");
    Node& root = model->Instantiate(*_holder);
    root.SetName(std::string(LastName(entry.Address)));
    auto prototype = std::make_unique<Prototype>(entry.Address, _catalogue->SourceName(entry), root);
    return *_prototypes.emplace(entry.Address, std::move(prototype)).first->second;
}

// The engine:: is needed: inside the class the plain name finds the member functions, which hide
// the free one.
Node& TemplateLibrary::Instantiate(const Prototype& prototype, Node& parent) {
    return engine::Instantiate(prototype.Root(), parent);
}

Node& TemplateLibrary::Instantiate(const Prototype& prototype, Scene& scene) {
    return engine::Instantiate(prototype.Root(), scene);
}

// The roots returned are still children of the holder, and the caller must move them out or
// Discard them.
std::vector<Node*> TemplateLibrary::BuildSceneRoots(std::string_view address) {
    if (!_holder) throw std::logic_error("The template library's world has ended");
    const CatalogueEntry& entry = _catalogue->Get(address);
    CheckType(*_catalogue, entry, SceneType);
    const JsonDocument document = _catalogue->LoadDocument(address);
    const JsonReader file = document.Root();
    const JsonReader roots = file.Member("Roots");
    // Runs before the test for a missing "Roots", so a file with only "roots" is told of the
    // unknown key and not just that the list is missing.
    file.ForEachMember([](std::string_view key, const JsonReader& member) {
        if (key != "Roots") member.FailWith(fmt::format("unknown key \"{}\"; a scene has only \"Roots\"", key));
    });
    if (!roots) file.FailWith("expected an object with \"Roots\", a list of nodes");

    NodeTreeReader reader(*this);
    std::vector<Node*> built;
    try {
        const std::size_t count = roots.ArraySize();
        for (std::size_t i = 0; i < count; ++i)
            built.push_back(&reader.Build(roots.Element(i), *_holder, NodeTreeReader::Place::SceneRoot));
        // Opened once all the roots are built and kept for the whole loop, so a field in the first
        // root can point into the last.
        ReferenceScope scope(*_registry, _catalogue, built);
        for (std::size_t i = 0; i < count; ++i) reader.ReadFields(roots.Element(i), NodeTreeReader::Place::SceneRoot);
    } catch (...) {
        // One bad root fails the whole scene, so those already built are taken out of the holder
        // too.
        for (Node* root : built) Discard(*root);
        throw;
    }
    return built;
}

void TemplateLibrary::BuildScene(std::string_view address, Scene& scene) {
    const std::vector<Node*> roots = BuildSceneRoots(address);
    std::vector<bool> active;
    active.reserve(roots.size());
    for (Node* root : roots) {
        // Noted before the root is switched off, so that a root the file makes inactive stays
        // inactive: with true and false noted, only the first is switched on at the end.
        active.push_back(root->ActiveSelf());
        // A root that is active itself would wake on leaving the inactive holder, before the roots
        // after it had joined the scene.
        root->SetActive(false);
        root->SetParent(nullptr, false, &scene);
    }
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(active[i]);
}

void TemplateLibrary::RegisterScenes(SceneLoader& loader) {
    std::map<std::string, const CatalogueEntry*> byName;
    for (const CatalogueEntry& entry : _catalogue->Entries()) {
        if (entry.Type != SceneType) continue;
        const std::string name = std::filesystem::path(entry.Path).stem().string();
        // Only the file name counts, so "a/Idle.json" and "b/Idle.json" clash. Scenes met before
        // the clash are already registered when this throws.
        if (const auto [at, added] = byName.emplace(name, &entry); !added)
            throw ContentError(
                _catalogue->SourceName(entry), "",
                fmt::format("a second scene named \"{}\"; the first is {}", name, _catalogue->SourceName(*at->second)));
        // The loader's function keeps a copy of the address but a bare pointer to this library, so
        // it must not be called once the library is gone.
        loader.Register(name, [this, address = entry.Address](Scene& scene) { BuildScene(address, scene); });
    }
}

// Templates read here stay cached as prototypes, while scene roots are dropped at once. Model
// entries are not loaded for their own sake.
void TemplateLibrary::CheckAll() {
    for (const CatalogueEntry& entry : _catalogue->Entries()) {
        if (entry.Type == TemplateType) Load(entry.Address);
        if (entry.Type != SceneType) continue;
        for (Node* root : BuildSceneRoots(entry.Address)) Discard(*root);
    }
}

}  // namespace engine
