/*
 * Loads templates and config records by key and shares each result through a cached handle. A
 * request goes through Start, which finds or creates the handle, then Perform, which fills it,
 * then WaitFor, which hands its outcome to the caller. Requests made before InitializeAsync are
 * parked in a waiting list and performed there. Two caches keep loads by address apart from loads
 * by template reference, and label operations work by turning a label into catalogue addresses
 * first.
 */
#include "common/data/assets/AssetProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/assets/TemplateLibrary.h"
#include "engine/async/Waits.h"
#include "engine/scene/World.h"

namespace common {

// The catalogue pointer must be set before the flag, because the flag lets Start call Perform,
// which dereferences the pointer. A catalogue given to the constructor is kept.
engine::Task<> AssetProvider::InitializeAsync(engine::CancellationToken) {
    if (!_catalogue) _catalogue = &Templates().GetCatalogue();
    _initialized = true;
    // In the order they were asked for; a load may ask for more, which then runs at once.
    auto waiting = std::move(_waiting);
    for (auto& [key, handle] : waiting) Perform(key, *handle);
    co_return;
}

// A cached handle is returned whatever kind is asked for now, so the first request decides how the
// key is read. The handle enters the cache before it is performed, which is why a failure stays
// cached as well.
std::shared_ptr<AssetProvider::Handle> AssetProvider::Start(Cache& cache, const std::string& key,
                                                            const AssetKind& kind) {
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    auto handle = std::make_shared<Handle>();
    handle->Kind = kind;
    cache.emplace(key, handle);
    if (_initialized)
        Perform(key, *handle);
    else
        _waiting.emplace_back(key, handle);
    return handle;
}

// Lets no load failure escape: it is stored in the handle for WaitFor to rethrow to each
// requester. A config asked for as a template, or a template asked for as a record, matches no
// branch and finishes with a null Asset and Type still void.
void AssetProvider::Perform(const std::string& key, Handle& handle) {
    ++_loadsStarted;
    try {
        const engine::CatalogueEntry& entry = _catalogue->Get(key);
        // What is asked for as another kind than the entry is loads as nothing, not as a failure.
        if (entry.Type == "Template" && !handle.Kind.Read) {
            const engine::Prototype& prototype = Templates().Load(entry.Address);
            // The library owns the prototype; the handle only points at it.
            handle.Asset = std::shared_ptr<const void>(std::shared_ptr<void>(), &prototype);
            handle.Type = typeid(engine::Prototype);
        } else if (entry.Type == "Config" && handle.Kind.Read) {
            // The reader comes from the handle's own kind, so the record's type is that of the
            // request which created the handle.
            handle.Asset = handle.Kind.Read(_catalogue->LoadDocument(key));
            handle.Type = handle.Kind.Type;
        } else if (entry.Type == "Config" && handle.Kind.Type == typeid(void)) {
            // A warm-up does not know the record type yet, so only the parsed document is kept,
            // for LoadAsset to convert later.
            handle.Document = std::make_unique<engine::JsonDocument>(_catalogue->LoadDocument(key));
        }
    } catch (...) {
        handle.Error = std::current_exception();
    }
    handle.Finished = true;
}

engine::TemplateLibrary& AssetProvider::Templates() const {
    return engine::TemplateLibrary::Of(engine::World::Current());
}

// Takes the handle by value so that it outlives a release during the wait. A cancelled token goes
// through WaitUntil even when the load has finished, so the cancellation is still reported.
engine::Task<> AssetProvider::WaitFor(std::shared_ptr<Handle> handle, engine::CancellationToken token) {
    if (!handle->Finished || token.IsCancellationRequested())
        co_await engine::WaitUntil([handle] { return handle->Finished; }, std::move(token));
    if (handle->Error) std::rethrow_exception(handle->Error);
}

// The condition captures this, so the provider must outlive the wait.
engine::Task<> AssetProvider::WaitForCatalogue(engine::CancellationToken token) const {
    if (!_initialized || token.IsCancellationRequested())
        co_await engine::WaitUntil([this] { return _initialized; }, std::move(token));
}

engine::Task<std::shared_ptr<const void>> AssetProvider::LoadAsset(std::string key, AssetKind kind,
                                                                   engine::CancellationToken token) {
    const std::shared_ptr<Handle> handle = Start(_assetsRequests, key, kind);
    co_await WaitFor(handle, std::move(token));
    // Runs once per handle, since the document is moved out first. If a warmed key is first loaded
    // as record A, Type becomes A and a later load as B gets null. A template request has no
    // reader and leaves the document for a later typed load.
    if (handle->Document && kind.Read) {
        // Warmed as a parsed file: it becomes a record of the first type asked for.
        const std::unique_ptr<engine::JsonDocument> document = std::move(handle->Document);
        try {
            handle->Asset = kind.Read(*document);
            handle->Type = kind.Type;
        } catch (...) {
            // Stored as well as thrown, so later loads of the key fail in WaitFor instead of
            // finding an empty handle.
            handle->Error = std::current_exception();
            throw;
        }
    }
    // The type check guards the caller's static cast from void. A request of any kind gets null,
    // as it names no type to return.
    co_return kind.Type != typeid(void) && handle->Type == kind.Type ? handle->Asset : nullptr;
}

engine::Task<const engine::Prototype*> AssetProvider::LoadReferencedTemplate(engine::TemplateRef reference,
                                                                             engine::CancellationToken token) {
    const std::shared_ptr<Handle> handle = Start(_cachedObjects, reference.Address, AssetKind::Of<engine::Prototype>());
    co_await WaitFor(handle, std::move(token));
    // A config entry leaves Type void and no Error, so the mismatch is detected here on each call.
    if (handle->Type != typeid(engine::Prototype))
        throw std::invalid_argument(fmt::format("\"{}\" is not a template", reference.Address));
    co_return static_cast<const engine::Prototype*>(handle->Asset.get());
}

// Returns addresses even for entries matched by Guid, so one asset is cached under the same key
// however its label was given. Needs the catalogue pointer to be set.
std::vector<std::string> AssetProvider::KeysOfLabel(std::string_view label, std::string_view catalogueType) const {
    std::vector<std::string> keys;
    for (const engine::CatalogueEntry& entry : _catalogue->Entries()) {
        if (!catalogueType.empty() && entry.Type != catalogueType) continue;
        const bool labelled = entry.Address == label || (!entry.Guid.empty() && entry.Guid == label) ||
                              std::find(entry.Labels.begin(), entry.Labels.end(), label) != entry.Labels.end();
        if (labelled) keys.push_back(entry.Address);
    }
    return keys;
}

engine::Task<std::vector<std::string>> AssetProvider::FetchAssetKeysOfType(std::string label,
                                                                           engine::CancellationToken token,
                                                                           std::string catalogueType) {
    co_await WaitForCatalogue(std::move(token));
    co_return KeysOfLabel(label, catalogueType);
}

// All loads are started before the first wait, and a failing one does not stop the others from
// being awaited. The first failure is thrown at the end.
engine::Task<> AssetProvider::WarmupAssetsByLabel(std::string label, engine::CancellationToken token) {
    const std::vector<std::string> keys = co_await FetchAssetKeysOfType(std::move(label), token, {});
    std::vector<std::shared_ptr<Handle>> handles;
    for (const std::string& key : keys) handles.push_back(Start(_assetsRequests, key, AssetKind::Any()));
    std::exception_ptr first;
    for (const auto& handle : handles) {
        try {
            co_await WaitFor(handle, token);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

// Drops only the cache's share: callers still holding a record keep it, and a load still parked
// for initialisation runs for those waiting on it. The next request for the key starts a new load.
void AssetProvider::Release(const std::string& key) {
    _assetsRequests.erase(key);
    _cachedObjects.erase(key);
}

engine::Task<> AssetProvider::ReleaseAssetsByLabel(std::string label, engine::CancellationToken token) {
    for (const std::string& key : co_await FetchAssetKeysOfType(std::move(label), std::move(token), {})) Release(key);
}

// Both key lists are complete before anything is released, so a cancelled fetch releases nothing.
// If the unload labels list x and y and a preserved label lists y, only x goes.
engine::Task<> AssetProvider::ReleaseAssetsByLabelExceptional(std::vector<std::string> labelsToUnload,
                                                              std::vector<std::string> labelsToPreserve,
                                                              engine::CancellationToken token) {
    std::vector<std::string> unload;
    for (const std::string& label : labelsToUnload)
        for (std::string& key : co_await FetchAssetKeysOfType(label, token, {}))
            if (std::find(unload.begin(), unload.end(), key) == unload.end()) unload.push_back(std::move(key));
    std::set<std::string> keep;
    for (const std::string& label : labelsToPreserve)
        for (std::string& key : co_await FetchAssetKeysOfType(label, token, {})) keep.insert(std::move(key));
    for (const std::string& key : unload)
        if (!keep.contains(key)) Release(key);
}

// Leaves a handle loaded by the same address in the other cache untouched.
engine::Task<> AssetProvider::ReleaseAssetsByRef(engine::TemplateRef reference, engine::CancellationToken) {
    _cachedObjects.erase(reference.Address);
    co_return;
}

void AssetProvider::ClearAssetReferenceCache() {
    _cachedObjects.clear();
    _assetsRequests.clear();
}

}  // namespace common
