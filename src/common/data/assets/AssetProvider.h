// The asset provider over the engine's catalogue and the world's template library.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/data/assets/IAssetProvider.h"
#include "engine/assets/Catalogue.h"
#include "engine/inject/Deps.h"

namespace engine {
class TemplateLibrary;
}

namespace common {

/// The catalogue reads each file when its key is first asked for, during that call, so a load finishes at once
/// unless it was asked for before InitializeAsync; those wait and run, in the order asked, when it completes.
/// Releasing a template handle forgets it here; the template library keeps the prototype it read for the whole run.
/// Main thread only.
class AssetProvider final : public IAssetProvider {
public:
    using Interfaces = engine::Implements<IAssetProvider>;

    /// Takes the catalogue and templates of the world's TemplateLibrary when initialised.
    AssetProvider() = default;
    /// Over a given catalogue; templates come from the current world's TemplateLibrary when one is asked for. The
    /// catalogue must outlive the provider.
    explicit AssetProvider(const engine::Catalogue& catalogue) : _catalogue(&catalogue) {}

    engine::Task<> InitializeAsync(engine::CancellationToken token = {}) override;
    engine::Task<> WarmupAssetsByLabel(std::string label, engine::CancellationToken token = {}) override;
    engine::Task<> ReleaseAssetsByLabel(std::string label, engine::CancellationToken token = {}) override;
    engine::Task<> ReleaseAssetsByLabelExceptional(std::vector<std::string> labelsToUnload,
                                                   std::vector<std::string> labelsToPreserve,
                                                   engine::CancellationToken token = {}) override;
    engine::Task<> ReleaseAssetsByRef(engine::TemplateRef reference, engine::CancellationToken token = {}) override;
    void ClearAssetReferenceCache() override;

    /// How many loads have read a file or a template since the start; for tests and the developer tools.
    int LoadsStarted() const { return _loadsStarted; }

protected:
    engine::Task<std::shared_ptr<const void>> LoadAsset(std::string key, AssetKind kind,
                                                        engine::CancellationToken token) override;
    engine::Task<const engine::Prototype*> LoadReferencedTemplate(engine::TemplateRef reference,
                                                                  engine::CancellationToken token) override;
    engine::Task<std::vector<std::string>> FetchAssetKeysOfType(std::string label, engine::CancellationToken token,
                                                                std::string catalogueType) override;

private:
    /// One load of one key. It finishes with an asset of `Type`, with a config's parsed file still waiting for its
    /// first typed request (after a warm-up), or with a failure.
    struct Handle {
        AssetKind Kind;
        bool Finished = false;
        std::exception_ptr Error;
        std::type_index Type = typeid(void);
        std::shared_ptr<const void> Asset;
        std::unique_ptr<engine::JsonDocument> Document;
    };
    using Cache = std::map<std::string, std::shared_ptr<Handle>, std::less<>>;

    std::shared_ptr<Handle> Start(Cache& cache, const std::string& key, const AssetKind& kind);
    void Perform(const std::string& key, Handle& handle);
    engine::TemplateLibrary& Templates() const;
    engine::Task<> WaitForCatalogue(engine::CancellationToken token) const;
    static engine::Task<> WaitFor(std::shared_ptr<Handle> handle, engine::CancellationToken token);
    std::vector<std::string> KeysOfLabel(std::string_view label, std::string_view catalogueType) const;
    void Release(const std::string& key);

    const engine::Catalogue* _catalogue = nullptr;
    bool _initialized = false;
    Cache _cachedObjects;   // Loads through a template reference, by its address.
    Cache _assetsRequests;  // Loads by address and by the keys of labels.
    std::vector<std::pair<std::string, std::shared_ptr<Handle>>> _waiting;  // Asked for before InitializeAsync.
    int _loadsStarted = 0;
};

}  // namespace common
