// The game's only way to the asset catalogue: loads by address, by template reference and by label, shared and
// cached until released.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data/assets/AssetKind.h"
#include "engine/assets/Prototype.h"
#include "engine/assets/TemplateRef.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/inject/TypeName.h"
#include "engine/scene/Node.h"

namespace common {

/// One load handle per key is shared by every requester and is not counted: a later load of the key gets the same
/// asset, and one release of the key ends it for everybody. A handle is cached as its load starts, so loads of one
/// key that overlap share one load. A failed load stays cached and fails every later load of its key until
/// released. A token stops only the caller's wait (OperationCanceled); the load goes on and stays cached.
///
/// Records come back shared and read-only; templates come back as their Prototype, which the world's
/// TemplateLibrary owns for the whole run, and components as pointers into a prototype (instantiate their node to
/// get a live copy).
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    /// Makes the catalogue ready; loads asked for before then wait for it.
    virtual engine::Task<> InitializeAsync(engine::CancellationToken token = {}) = 0;

    /// The asset at `key`, or null when its handle was first loaded as another type.
    template <typename T>
    engine::Task<std::shared_ptr<const T>> Load(std::string key, engine::CancellationToken token = {}) {
        std::shared_ptr<const void> asset = co_await LoadAsset(std::move(key), AssetKind::Of<T>(), std::move(token));
        co_return std::static_pointer_cast<const T>(std::move(asset));
    }

    /// The component `TAsset` on the root of the referenced template (not on its children), or null with an error in
    /// the engine log when the root has none.
    template <typename TAsset>
    engine::Task<TAsset*> Load(engine::TemplateRef assetReference, engine::CancellationToken token = {}) {
        const engine::Prototype* prototype =
            co_await LoadReferencedTemplate(std::move(assetReference), std::move(token));
        TAsset* component = prototype->Root().GetComponent<TAsset>();
        if (!component)
            engine::Log::Error("Failed to get component of type {} from prefab {}", engine::TypeName<TAsset>(),
                               prototype->Root().Name());
        co_return component;
    }

    /// The component `T` on the root of the template at `key`; null when the key did not load as a template, and
    /// null with an error in the engine log when its root has no such component.
    template <typename T>
    engine::Task<T*> LoadAndGetComponent(std::string key, engine::CancellationToken token = {}) {
        std::shared_ptr<const engine::Prototype> prototype = co_await Load<engine::Prototype>(key, std::move(token));
        if (!prototype) co_return nullptr;
        T* component = prototype->Root().GetComponent<T>();
        if (!component)
            engine::Log::Error(" Failed to get component of type {} from prefab {} ", engine::TypeName<T>(), key);
        co_return component;
    }

    /// Every key's asset in the order of `keys`; all loads run to their end, then the first failure is thrown.
    template <typename T>
    engine::Task<std::vector<std::shared_ptr<const T>>> LoadAll(std::vector<std::string> keys,
                                                                engine::CancellationToken token = {}) {
        std::vector<engine::Task<std::shared_ptr<const void>>> loads;
        loads.reserve(keys.size());
        for (std::string& key : keys) loads.push_back(LoadAsset(std::move(key), AssetKind::Of<T>(), token));
        std::vector<std::shared_ptr<const T>> assets;
        assets.reserve(loads.size());
        std::exception_ptr first;
        for (auto& load : loads) {
            try {
                assets.push_back(std::static_pointer_cast<const T>(co_await load));
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        if (first) std::rethrow_exception(first);
        co_return assets;
    }

    template <typename T>
    engine::Task<std::vector<std::shared_ptr<const T>>> LoadAllByLabel(std::string label,
                                                                       engine::CancellationToken token = {}) {
        std::vector<std::string> keys = co_await FetchAssetKeysByLabel<T>(std::move(label), token);
        co_return co_await LoadAll<T>(std::move(keys), std::move(token));
    }

    /// The addresses of the catalogue entries of T's kind that carry `label`, in catalogue order. Any key serves as a
    /// label: an address lists itself.
    template <typename T>
    engine::Task<std::vector<std::string>> FetchAssetKeysByLabel(std::string label,
                                                                 engine::CancellationToken token = {}) {
        return FetchAssetKeysOfType(std::move(label), std::move(token), std::string(AssetKind::Of<T>().CatalogueType));
    }

    /// Loads everything under the label, whatever its kind, so that later loads of those keys finish at once.
    virtual engine::Task<> WarmupAssetsByLabel(std::string label, engine::CancellationToken token = {}) = 0;
    /// Releases the handles of every key under the label, loads by address first, then by reference.
    virtual engine::Task<> ReleaseAssetsByLabel(std::string label, engine::CancellationToken token = {}) = 0;
    /// Releases the keys of `labelsToUnload` that no label of `labelsToPreserve` also lists.
    virtual engine::Task<> ReleaseAssetsByLabelExceptional(std::vector<std::string> labelsToUnload,
                                                           std::vector<std::string> labelsToPreserve,
                                                           engine::CancellationToken token = {}) = 0;
    /// Done within the call.
    virtual engine::Task<> ReleaseAssetsByRef(engine::TemplateRef reference, engine::CancellationToken token = {}) = 0;
    /// Releases every handle of both caches.
    virtual void ClearAssetReferenceCache() = 0;

protected:
    /// The asset of `key` loaded as `kind`, or null when the key's handle holds another type.
    virtual engine::Task<std::shared_ptr<const void>> LoadAsset(std::string key, AssetKind kind,
                                                                engine::CancellationToken token) = 0;
    /// The referenced template, never null: cached by its address apart from loads by address, and failing when the
    /// asset is no template.
    virtual engine::Task<const engine::Prototype*> LoadReferencedTemplate(engine::TemplateRef reference,
                                                                          engine::CancellationToken token) = 0;
    /// As the public form; an empty `catalogueType` takes entries of every kind.
    virtual engine::Task<std::vector<std::string>> FetchAssetKeysOfType(std::string label,
                                                                        engine::CancellationToken token,
                                                                        std::string catalogueType) = 0;
};

}  // namespace common
