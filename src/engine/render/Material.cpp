/*
 * Holds a material's values and keywords and connects them to the shader they are meant for. The
 * shader is looked up by name on first need, and the result is cached with its keyword mask until
 * the shader or the keywords change. Getters and the Has queries look at the material's own values
 * first, and most then fall back on what the shader declares. Edits to values, keywords or the
 * shader end in Touch, which takes a new version number; the public render state fields do not.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/ShaderCatalogue.h"
#include "engine/render/ShaderSource.h"

namespace engine {
namespace {

// One counter serves all materials, so two of them never share a number through Touch. The first
// is 1, which leaves 0 unused.
std::uint64_t NextVersion() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Null when the shader is unavailable or has no such uniform.
const ShaderUniform* Declared(const Material& material, std::string_view name) {
    const ShaderSource* source = material.Source();
    return source ? source->FindUniform(ShaderProperty::Id(name)) : nullptr;
}

}  // namespace

Material::Material(std::string shader, std::string name)
    : _shader(std::move(shader)), _name(std::move(name)), _version(NextVersion()) {}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->_name = _name + " (Instance)";
    // The copy starts with the original's version; without a new one a draw could take the two for
    // the same material.
    copy->Touch();
    return copy;
}

void Material::Touch() {
    _version = NextVersion();
}

// Values and keywords stay, to be matched against the new shader.
void Material::SetShader(std::string shader) {
    _shader = std::move(shader);
    _resolved = false;
    Touch();
}

const ShaderSource* Material::Source() const {
    if (!_resolved) {
        // A failed lookup is cached too: the null stays until SetShader or a keyword change clears
        // `_resolved`.
        _source = ShaderCatalogue::Find(_shader);
        _mask = _source ? _source->KeywordMask(_keywords) : 0;
        _resolved = true;
    }
    return _source;
}

std::uint32_t Material::KeywordMask() const {
    // Called for its side effect of bringing `_mask` up to date.
    Source();
    return _mask;
}

// The new value may be of another type than the one it replaces. The version changes even when the
// value is equal.
void Material::Set(PropertyId id, PropertyValue value) {
    for (auto& [key, held] : _values)
        if (key == id) {
            held = std::move(value);
            Touch();
            return;
        }
    // Growing the vector can move its elements, so pointers from FindValue do not outlive a Set.
    _values.emplace_back(id, std::move(value));
    Touch();
}

const PropertyValue* Material::FindValue(PropertyId id) const {
    for (const auto& [key, held] : _values)
        if (key == id) return &held;
    return nullptr;
}

float Material::GetFloat(std::string_view name) const {
    const PropertyId id = ShaderProperty::Id(name);
    const PropertyValue* value = FindValue(id);
    // The default is used only when the material has no value at all. One of a type that does not
    // convert, such as a texture, gives 0.
    if (!value)
        if (const ShaderUniform* uniform = Declared(*this, name)) value = &uniform->Default;
    if (!value) return 0;
    if (const float* number = std::get_if<float>(value)) return *number;
    if (const glm::vec4* vector = std::get_if<glm::vec4>(value)) return vector->x;
    return 0;
}

glm::vec4 Material::GetVector(std::string_view name) const {
    const PropertyId id = ShaderProperty::Id(name);
    const PropertyValue* value = FindValue(id);
    if (!value)
        if (const ShaderUniform* uniform = Declared(*this, name)) value = &uniform->Default;
    if (!value) return glm::vec4(0);
    if (const glm::vec4* vector = std::get_if<glm::vec4>(value)) return *vector;
    // The reverse of GetFloat's reading of x: a float 2 reads as (2, 0, 0, 0).
    if (const float* number = std::get_if<float>(value)) return glm::vec4(*number, 0, 0, 0);
    return glm::vec4(0);
}

// Looks at the material's own values only, so a sampler the shader merely declares gives null.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const PropertyValue* value = FindValue(ShaderProperty::Id(name));
    const auto* texture = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
    return texture ? *texture : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return FindValue(ShaderProperty::Id(name)) || Declared(*this, name);
}

bool Material::HasFloat(std::string_view name) const {
    // An own value settles the answer by its type, whatever the shader declares under that name.
    if (const PropertyValue* value = FindValue(ShaderProperty::Id(name))) return std::holds_alternative<float>(*value);
    const ShaderUniform* uniform = Declared(*this, name);
    return uniform && (uniform->Type == UniformType::Float || uniform->Type == UniformType::Int);
}

bool Material::HasColor(std::string_view name) const {
    if (const PropertyValue* value = FindValue(ShaderProperty::Id(name)))
        return std::holds_alternative<glm::vec4>(*value);
    const ShaderUniform* uniform = Declared(*this, name);
    // Vec3 counts as a colour as well, though an own value must be a vec4.
    return uniform && (uniform->Type == UniformType::Vec4 || uniform->Type == UniformType::Vec3);
}

bool Material::HasTexture(std::string_view name) const {
    if (const PropertyValue* value = FindValue(ShaderProperty::Id(name)))
        return std::holds_alternative<std::shared_ptr<Texture>>(*value);
    const ShaderUniform* uniform = Declared(*this, name);
    return uniform && uniform->Type == UniformType::Sampler2D;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // The list is kept sorted, so one search finds both the keyword and the place to insert it:
    // LIT goes between FOG and STRETCHED. IsKeywordEnabled relies on this order.
    auto at = std::lower_bound(_keywords.begin(), _keywords.end(), keyword);
    const bool present = at != _keywords.end() && *at == keyword;
    // Nothing changes, so the version and the cached mask stay valid.
    if (present == enabled) return;
    if (enabled)
        _keywords.insert(at, std::string(keyword));
    else
        _keywords.erase(at);
    _resolved = false;
    Touch();
}

void Material::EnableKeyword(std::string_view keyword) {
    SetKeyword(keyword, true);
}

void Material::DisableKeyword(std::string_view keyword) {
    SetKeyword(keyword, false);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(_keywords.begin(), _keywords.end(), keyword);
}

}  // namespace engine
