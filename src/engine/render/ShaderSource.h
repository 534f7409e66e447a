// A shader file taken apart: its keywords, its uniforms with their defaults, and the code of each stage.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ShaderProperty.h"

namespace engine {

enum class UniformType { Float, Vec2, Vec3, Vec4, Mat4, Int, Sampler2D, Other };

struct ShaderUniform {
    PropertyId Id = -1;
    UniformType Type = UniformType::Float;
    /// From a `// default ...` comment after the declaration: numbers for floats and vectors, `white` or `black`
    /// for textures; zero (or white for a texture) when there is none.
    PropertyValue Default;
};

/// The file format (assets/shaders/NAME.glsl):
///
///     #include "Common.glsl"              once per file, anywhere before the stages
///     #pragma keywords FRESNEL_ON BASE_MAP   up to 32 switches; each variant defines those that are on
///     uniform vec4 _BaseColor; // default 1 1 1 1
///     ... code shared by both stages ...
///     #vertex
///     ... the vertex stage ...
///     #fragment
///     ... the fragment stage ...
///
/// `#version 300 es`, the precision and the keyword defines are added for each variant. Attributes use fixed
/// locations: 0 position, 1 normal, 2 texture coordinate, 3 colour, 4 to 7 the instance's model matrix.
class ShaderSource final {
public:
    using IncludeReader = std::function<std::optional<std::string>(std::string_view file)>;

    /// Null, with `error` set, when an include is missing or the stages are not both there.
    static std::unique_ptr<ShaderSource> Parse(std::string name, std::string_view text, const IncludeReader& include,
                                               std::string& error);

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& Keywords() const { return _keywords; }
    /// Bit i set for the i-th declared keyword found in `enabled`; keywords the shader does not declare are ignored.
    std::uint32_t KeywordMask(const std::vector<std::string>& enabled) const;
    std::vector<std::string> KeywordsOf(std::uint32_t mask) const;
    const std::vector<ShaderUniform>& Uniforms() const { return _uniforms; }
    const ShaderUniform* FindUniform(PropertyId id) const;

    std::string VertexCode(std::uint32_t mask) const { return Assemble(mask, true); }
    std::string FragmentCode(std::uint32_t mask) const { return Assemble(mask, false); }

private:
    std::string Assemble(std::uint32_t mask, bool vertex) const;

    std::string _name;
    std::vector<std::string> _keywords;
    std::vector<ShaderUniform> _uniforms;
    std::string _shared;
    std::string _vertex;
    std::string _fragment;
};

}  // namespace engine
