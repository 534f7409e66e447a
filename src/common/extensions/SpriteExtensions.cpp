/*
 * Finds a config's picture in two lookups: address to catalogue path, then the path below the
 * images folder to a sprite library name.
 */
#include "common/extensions/SpriteExtensions.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/assets/Catalogue.h"
#include "engine/ui/SpriteLibrary.h"

namespace common {

std::shared_ptr<engine::Sprite> SpriteExtensions::FromImageRef(const engine::Catalogue& catalogue, const ImageRef& icon,
                                                               float units) {
    if (icon.Empty()) return nullptr;
    const engine::CatalogueEntry* entry = catalogue.Find(icon.Address);
    constexpr std::string_view Folder = "images/";
    if (!entry || !entry->Path.starts_with(Folder)) return nullptr;
    std::string name = entry->Path.substr(Folder.size());
    // The rounded size becomes part of the name: "images/a.svg" at 31.6 units is looked up as
    // "a.svg@32".
    if (name.ends_with(".svg")) name += fmt::format("@{}", static_cast<int>(std::lround(units)));
    return engine::SpriteLibrary::Find(name);
}

}  // namespace common
