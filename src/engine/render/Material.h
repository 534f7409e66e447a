// How a surface is drawn: a shader by name, its switched-on keywords, its property values and its render state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/ShaderProperty.h"

namespace engine {

class ShaderSource;

enum class BlendMode {
    Opaque,
    /// Source alpha over what is there.
    Alpha,
    Premultiplied,
    Additive,
    /// Darkens what is there by the source alpha (shadows).
    Multiply,
};
enum class CullMode { Back, Front, Off };

/// Queues draw in ascending order. Below `Transparent` a queue is drawn front to back and batched; from it on,
/// back to front.
struct RenderQueue {
    static constexpr int Opaque = 2000;
    static constexpr int AlphaTest = 2450;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

/// Materials are shared: every renderer that holds one draws with its current values, and renderers with the same
/// mesh and material are drawn in one instanced call. `MeshRenderer::Materials()` gives a renderer copies of its
/// own (copy on write), so that a change to one car leaves the others alone.
class Material final {
public:
    explicit Material(std::string shader, std::string name = {});
    static std::shared_ptr<Material> Create(std::string shader, std::string name = {}) {
        return std::make_shared<Material>(std::move(shader), std::move(name));
    }
    /// A new material with the same shader, keywords, values and state, named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Shader() const { return _shader; }
    void SetShader(std::string shader);
    /// Null while the shader is missing or broken (the catalogue has logged it).
    const ShaderSource* Source() const;
    /// The shader's keyword bits that are on.
    std::uint32_t KeywordMask() const;

    void SetFloat(std::string_view name, float value) { Set(ShaderProperty::Id(name), value); }
    void SetColor(std::string_view name, const glm::vec4& value) { Set(ShaderProperty::Id(name), value); }
    void SetVector(std::string_view name, const glm::vec4& value) { Set(ShaderProperty::Id(name), value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        Set(ShaderProperty::Id(name), std::move(value));
    }
    void Set(PropertyId id, PropertyValue value);

    /// The material's own value, else its shader's default, else 0.
    float GetFloat(std::string_view name) const;
    glm::vec4 GetColor(std::string_view name) const { return GetVector(name); }
    glm::vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    /// Null when the material holds no value of its own.
    const PropertyValue* FindValue(PropertyId id) const;

    /// Whether the material holds such a value or its shader declares such a uniform. Asking loads the shader.
    bool HasProperty(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool HasTexture(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const;
    /// Sorted.
    const std::vector<std::string>& Keywords() const { return _keywords; }

    int Queue = RenderQueue::Opaque;
    BlendMode Blend = BlendMode::Opaque;
    CullMode Cull = CullMode::Back;
    bool DepthWrite = true;
    bool DepthTest = true;

    /// Unique across all materials and changed by every edit of a value, a keyword or the shader, so that a draw can
    /// tell that nothing has changed since it last set this material's values.
    std::uint64_t Version() const { return _version; }

private:
    void Touch();

    std::string _shader;
    std::string _name;
    std::vector<std::string> _keywords;
    std::vector<std::pair<PropertyId, PropertyValue>> _values;
    std::uint64_t _version = 0;
    mutable const ShaderSource* _source = nullptr;
    mutable std::uint32_t _mask = 0;
    mutable bool _resolved = false;  // `_source` and `_mask` are up to date.
};

}  // namespace engine
