/*
 * Hands out ids by counting: a new name gets the next index into a list, and a map finds it again
 * later. Ids are never freed, so they can index tables such as the one in ShaderGlobals.
 */
#include "engine/render/ShaderProperty.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct Names {
    std::unordered_map<std::string, PropertyId> Ids;
    std::deque<std::string> ById;  // A deque keeps the returned references valid as it grows.
};

Names& Table() {
    static Names names;
    return names;
}

}  // namespace

PropertyId ShaderProperty::Id(std::string_view name) {
    Names& names = Table();
    auto found = names.Ids.find(std::string(name));
    if (found != names.Ids.end()) return found->second;
    // With three names stored, the fourth gets id 3.
    const PropertyId id = PropertyId(names.ById.size());
    names.ById.emplace_back(name);
    names.Ids.emplace(std::string(name), id);
    return id;
}

const std::string& ShaderProperty::Name(PropertyId id) {
    // Static, because an unknown id returns a reference to it.
    static const std::string none;
    const Names& names = Table();
    return id >= 0 && std::size_t(id) < names.ById.size() ? names.ById[std::size_t(id)] : none;
}

}  // namespace engine
