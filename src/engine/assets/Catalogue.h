// The list of the game's assets, looked up by address, reference or label, and the shared records loaded from them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/JsonCodec.h"
#include "engine/core/JsonDocument.h"

namespace engine {

class World;

/// One line of `catalogue.json`.
struct CatalogueEntry {
    std::string Address;  ///< What the game asks for, e.g. "Configs/Idle Stats".
    std::string Path;     ///< From the assets folder, with '/' between folders.
    std::string Type;     ///< What kind of asset it is, e.g. "Config", "Scene", "Model"; not checked here.
    std::vector<std::string> Labels;
    std::string Guid;  ///< The id that asset references in content hold; may be empty.
};
BOOST_DESCRIBE_STRUCT(CatalogueEntry, (), (Address, Path, Type, Labels, Guid))

/// Reads `<assets>/catalogue.json`, an object {"Entries": [CatalogueEntry...]}. Addresses and non-empty guids are
/// unique. Every error is a ContentError naming the file (as "assets/<path>"), never a crash.
///
/// Records loaded with Load are shared: the same address gives the same object until it is released, so that every
/// part of the game that holds a config sees the same one. Holders keep a released object alive; the next Load reads
/// the file anew. Not thread-safe: used from the game's thread.
class Catalogue final {
public:
    static constexpr std::string_view FileName = "catalogue.json";

    /// `explicitFolder` when given (it must hold catalogue.json); else, from the folder of the running program, the
    /// first of `../../../assets` (a program in build/<preset>/bin of a source tree) and `../share/milepost/assets`
    /// (an installed one) that holds catalogue.json. Throws ContentError naming the places tried.
    static std::filesystem::path FindAssetsFolder(const std::filesystem::path& explicitFolder = {});
    /// As FindAssetsFolder with no explicit folder, from a given program folder.
    static std::filesystem::path FindAssetsFolderFrom(const std::filesystem::path& programFolder);

    explicit Catalogue(std::filesystem::path assetsFolder);

    /// The world's catalogue, installed once at start-up; throws when none was.
    static Catalogue& Of(World& world);
    static Catalogue& Install(World& world, Catalogue catalogue);
    Catalogue(Catalogue&&) = default;
    Catalogue& operator=(Catalogue&&) = default;

    const std::filesystem::path& Folder() const { return _folder; }
    const std::vector<CatalogueEntry>& Entries() const { return _entries; }

    /// Null when there is no such address or reference.
    const CatalogueEntry* Find(std::string_view address) const;
    const CatalogueEntry* FindByGuid(std::string_view guid) const;
    /// Throws ContentError naming the catalogue when missing.
    const CatalogueEntry& Get(std::string_view address) const;
    /// In catalogue order.
    std::vector<std::string> AddressesWithLabel(std::string_view label) const;

    /// Where the asset's file is on disk.
    std::filesystem::path FilePath(std::string_view address) const;
    /// "assets/configs/Cars.json": how errors name the file.
    std::string SourceName(const CatalogueEntry& entry) const;
    /// Parses the asset's file; errors name it.
    JsonDocument LoadDocument(std::string_view address) const;

    /// The shared record at `address`, read with enumerators by name. Asking for an address already loaded as
    /// another type is an error.
    template <typename T>
    std::shared_ptr<T> Load(std::string_view address) {
        if (std::shared_ptr<void> cached = Cached(address, typeid(T))) return std::static_pointer_cast<T>(cached);
        const JsonDocument document = LoadDocument(address);
        auto record = std::make_shared<T>();
        JsonCodec<T>::Read(document.Root(), *record);
        Keep(address, typeid(T), record);
        return record;
    }
    bool IsLoaded(std::string_view address) const { return _loaded.find(address) != _loaded.end(); }
    void Release(std::string_view address);
    /// Releases every loaded asset that carries the label.
    void ReleaseLabel(std::string_view label);
    void ReleaseAll() { _loaded.clear(); }

private:
    struct Loaded {
        std::type_index Type;
        std::shared_ptr<void> Record;
    };

    std::shared_ptr<void> Cached(std::string_view address, std::type_index type) const;
    void Keep(std::string_view address, std::type_index type, std::shared_ptr<void> record);

    std::filesystem::path _folder;
    std::vector<CatalogueEntry> _entries;
    std::map<std::string, std::size_t, std::less<>> _byAddress;
    std::map<std::string, std::size_t, std::less<>> _byGuid;
    std::map<std::string, Loaded, std::less<>> _loaded;
};

}  // namespace engine
