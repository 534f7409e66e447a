// What a load asks the asset provider for: a config record of some type, or a template.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/assets/Prototype.h"
#include "engine/core/JsonCodec.h"
#include "engine/core/JsonDocument.h"

namespace common {

/// `engine::Prototype` stands for a template; any other type is a record read from its JSON file, enumerators by
/// name, as content is.
struct AssetKind {
    std::type_index Type = typeid(void);
    /// The catalogue entry's Type that assets of this kind have: "Template" or "Config"; empty for any.
    std::string_view CatalogueType;
    /// Builds the record from its file; null for templates and for a load of any kind.
    std::shared_ptr<const void> (*Read)(const engine::JsonDocument& document) = nullptr;

    template <typename T>
    static AssetKind Of() {
        if constexpr (std::is_same_v<T, engine::Prototype>) {
            return {typeid(T), "Template", nullptr};
        } else {
            return {typeid(T), "Config", [](const engine::JsonDocument& document) -> std::shared_ptr<const void> {
                        auto record = std::make_shared<T>();
                        engine::JsonCodec<T>::Read(document.Root(), *record);
                        return record;
                    }};
        }
    }
    /// Whatever the entry is, as warming a label loads it: a template as a template, a config as its parsed file.
    static AssetKind Any() { return {}; }
};

}  // namespace common
