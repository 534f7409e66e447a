/*
 * Reads the list of assets, answers lookups by address, guid or label, and loads JSON files
 * through it. The constructor checks every entry and builds two indexes of positions in
 * `_entries`, which the lookups then rely on. Loaded records are kept by address with the type
 * they were loaded as, until a release drops them. A world owns its catalogue through a private
 * system, so Install must come before Of.
 */
#include "engine/assets/Catalogue.h"

#include "engine/scene/World.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <fmt/format.h>

#include <algorithm>
#include <boost/core/demangle.hpp>

#include "engine/core/ContentError.h"

namespace engine {
namespace {

// The folder's last name ("assets"), as errors begin file names with it.
std::filesystem::path FolderLabel(const std::filesystem::path& folder) {
    std::filesystem::path normal = folder.lexically_normal();
    // A trailing slash leaves an empty last name, so "game/assets/" must step to its parent path
    // before filename() can give "assets".
    if (!normal.has_filename()) normal = normal.parent_path();
    return normal.filename();
}

bool HoldsCatalogue(const std::filesystem::path& folder) {
    // The overload with an error code returns false for a path that cannot be examined instead of
    // throwing, so the search can go on to the next candidate.
    std::error_code error;
    return std::filesystem::is_regular_file(folder / Catalogue::FileName, error);
}

// A path inside the assets folder: relative, and not climbing out of it.
bool StaysInside(const std::string& path) {
    // Normalising first folds the inner steps: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused. This works on the text of the path and does not touch the
    // disk.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    return !path.empty() && relative.is_relative() && !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::filesystem::path Catalogue::FindAssetsFolder(const std::filesystem::path& explicitFolder) {
    if (!explicitFolder.empty()) {
        // An explicit folder is final: if it lacks the catalogue this throws and does not fall
        // back on the search.
        if (!HoldsCatalogue(explicitFolder))
            throw ContentError((explicitFolder / FileName).string(), "", "no such file");
        return explicitFolder;
    }
    std::filesystem::path programFolder;
    // SDL allocates this string, so it is copied and then freed. On null the program folder stays
    // empty, and the candidates become relative to the working directory.
    if (char* base = SDL_GetBasePath()) {
        programFolder = base;
        SDL_free(base);
    }
    return FindAssetsFolderFrom(programFolder);
}

std::filesystem::path Catalogue::FindAssetsFolderFrom(const std::filesystem::path& programFolder) {
    // In order of preference, as the first that holds a catalogue wins. From "/src/build/a/bin"
    // the first one is "/src/assets".
    const std::filesystem::path candidates[] = {programFolder / "../../../assets",
                                                programFolder / "../share/milepost/assets"};
    std::string tried;
    for (const std::filesystem::path& candidate : candidates) {
        if (HoldsCatalogue(candidate)) return candidate.lexically_normal();
        tried += fmt::format("{}{}", tried.empty() ? "" : ", ", candidate.lexically_normal().string());
    }
    throw ContentError(std::string(FileName), "", fmt::format("no assets folder found; tried {}", tried));
}

Catalogue::Catalogue(std::filesystem::path assetsFolder) : _folder(std::move(assetsFolder)) {
    // Errors name the file by this short form, not by its full path on the machine.
    const std::string source = (FolderLabel(_folder) / FileName).generic_string();
    const JsonDocument document = JsonDocument::Load(_folder / FileName, {.Source = source});
    const JsonReader root = document.Root();
    const JsonReader entries = root.Member("Entries");
    if (!entries) root.FailWith("expected an object with \"Entries\", a list of assets");
    JsonCodec<std::vector<CatalogueEntry>>::Read(entries, _entries);

    // Always throws, so the loop below may treat an entry as good after each test. The field reads
    // like "Entries[3].Path".
    const auto fail = [&](std::size_t index, std::string_view field, std::string problem) {
        throw ContentError(source, fmt::format("Entries[{}].{}", index, field), problem);
    };
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const CatalogueEntry& entry = _entries[i];
        if (entry.Address.empty()) fail(i, "Address", "expected an address, got nothing");
        if (!StaysInside(entry.Path))
            fail(i, "Path", fmt::format("expected a path inside the assets folder, got \"{}\"", entry.Path));
        // emplace leaves an existing key alone and returns its place, so the error can name both
        // entries: if entry 5 repeats the address of entry 2, it points at Entries[5].Address and
        // says "at Entries[2]".
        if (const auto [at, added] = _byAddress.emplace(entry.Address, i); !added)
            fail(i, "Address", fmt::format("\"{}\" is listed already, at Entries[{}]", entry.Address, at->second));
        // A guid is optional. Entries without one stay out of the index, where they would
        // otherwise clash on the empty key.
        if (entry.Guid.empty()) continue;
        if (const auto [at, added] = _byGuid.emplace(entry.Guid, i); !added)
            fail(i, "Guid", fmt::format("\"{}\" is listed already, at Entries[{}]", entry.Guid, at->second));
    }
}

const CatalogueEntry* Catalogue::Find(std::string_view address) const {
    const auto found = _byAddress.find(address);
    // The index holds a position and not a pointer, so it stays right when the catalogue is moved
    // into a world. The result points into `_entries` and must not outlive it.
    return found == _byAddress.end() ? nullptr : &_entries[found->second];
}

const CatalogueEntry* Catalogue::FindByGuid(std::string_view guid) const {
    const auto found = _byGuid.find(guid);
    return found == _byGuid.end() ? nullptr : &_entries[found->second];
}

const CatalogueEntry& Catalogue::Get(std::string_view address) const {
    if (const CatalogueEntry* entry = Find(address)) return *entry;
    throw ContentError((FolderLabel(_folder) / FileName).generic_string(), "",
                       fmt::format("no asset has the address \"{}\"", address));
}

std::vector<std::string> Catalogue::AddressesWithLabel(std::string_view label) const {
    std::vector<std::string> addresses;
    // Addresses come in catalogue order, and a label that no entry carries gives an empty list.
    for (const CatalogueEntry& entry : _entries)
        if (std::find(entry.Labels.begin(), entry.Labels.end(), label) != entry.Labels.end())
            addresses.push_back(entry.Address);
    return addresses;
}

std::filesystem::path Catalogue::FilePath(std::string_view address) const {
    // Get throws for an unknown address, but whether the file exists is not checked here.
    return _folder / Get(address).Path;
}

std::string Catalogue::SourceName(const CatalogueEntry& entry) const {
    return (FolderLabel(_folder) / entry.Path).generic_string();
}

JsonDocument Catalogue::LoadDocument(std::string_view address) const {
    const CatalogueEntry& entry = Get(address);
    return JsonDocument::Load(_folder / entry.Path, {.Source = SourceName(entry), .Enums = EnumStyle::Names});
}

std::shared_ptr<void> Catalogue::Cached(std::string_view address, std::type_index type) const {
    const auto found = _loaded.find(address);
    if (found == _loaded.end()) return nullptr;
    // The record is kept as a void pointer, so handing it out as another type would be undefined
    // behaviour once cast. The types must match exactly: a base class of the loaded type is
    // refused too.
    if (found->second.Type != type)
        throw ContentError(
            SourceName(Get(address)), "",
            fmt::format("loaded already as {}, asked for as {}", boost::core::demangle(found->second.Type.name()),
                        boost::core::demangle(type.name())));
    return found->second.Record;
}

void Catalogue::Keep(std::string_view address, std::type_index type, std::shared_ptr<void> record) {
    // Replaces a record already kept under the address; those who share the old one keep it alive.
    _loaded.insert_or_assign(std::string(address), Loaded{type, std::move(record)});
}

void Catalogue::Release(std::string_view address) {
    // Drops only the cache's share. A record still held elsewhere lives on, but Cached no longer
    // finds it.
    if (const auto found = _loaded.find(address); found != _loaded.end()) _loaded.erase(found);
}

void Catalogue::ReleaseLabel(std::string_view label) {
    // A kept address that the catalogue does not list has no labels to match, so it stays.
    std::erase_if(_loaded, [&](const auto& loaded) {
        const CatalogueEntry* entry = Find(loaded.first);
        return entry && std::find(entry->Labels.begin(), entry->Labels.end(), label) != entry->Labels.end();
    });
}

namespace {

// Makes the catalogue one of the world's systems. The type is local to this file, so other code
// reaches it through Of and Install.
struct CatalogueHolder final : WorldSystem {
    explicit CatalogueHolder(Catalogue catalogue) : Held(std::move(catalogue)) {}
    Catalogue Held;
};

}  // namespace

Catalogue& Catalogue::Of(World& world) {
    auto* holder = world.FindSystem<CatalogueHolder>();
    if (!holder) throw std::logic_error("No asset catalogue was installed in this world");
    return holder->Held;
}

// The argument is moved into the holder, so use the returned reference, which is to the catalogue
// the world owns.
Catalogue& Catalogue::Install(World& world, Catalogue catalogue) {
    return world.AddSystem<CatalogueHolder>(std::move(catalogue)).Held;
}

}  // namespace engine
