// A field that names an asset by its catalogue address, such as a model or a config, to be loaded when wanted.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Catalogue.h"
#include "engine/assets/ReferenceScope.h"
#include "engine/core/JsonCodec.h"

namespace engine {

/// Written in content as the address ("Models/Van"), or null or "" for none. While a template or scene is read the
/// address must be in the catalogue. `T` is what the asset loads as; Load reads JSON records through the catalogue,
/// other kinds of asset are loaded by their own caches from the address.
template <typename T>
struct AssetRef {
    std::string Address;

    bool Empty() const { return Address.empty(); }
    /// The shared record; throws ContentError when the address or the file is wrong.
    std::shared_ptr<T> Load(Catalogue& catalogue) const { return catalogue.Load<T>(Address); }

    friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

template <typename T>
struct JsonCodec<AssetRef<T>> {
    static void Read(const JsonReader& reader, AssetRef<T>& value) {
        if (reader.IsNull()) {
            value.Address.clear();
            return;
        }
        value.Address = reader.String();
        if (!value.Address.empty()) ReferenceScope::CheckAddress(reader, value.Address, {});
    }
    static void Write(JsonWriter& writer, const AssetRef<T>& value) { writer.String(value.Address); }
};

}  // namespace engine
