// One compiled variant of a shader: a GL program and where each of its uniforms takes its value from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ShaderProperty.h"

namespace engine {

class GpuState;
class Material;
class ShaderSource;
class Texture;

class ShaderProgram final {
public:
    /// Null, with `error` holding the compiler's log, when the variant does not compile or link.
    static std::unique_ptr<ShaderProgram> Build(const ShaderSource& source, std::uint32_t mask, std::string& error);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    unsigned GlName() const { return _program; }
    const std::string& Name() const { return _name; }
    bool Uses(PropertyId id) const;

    /// Makes the program current and sets every uniform: the material's value (when given), else the global one,
    /// else the shader's default. Skips the uniforms when neither the material nor the globals changed since the
    /// last call; textures are bound every time, as other programs share the units.
    void Apply(const Material* material, GpuState& state, Texture& white);

private:
    struct Slot {
        PropertyId Id;
        int Location;
        unsigned Type;  // GL_FLOAT, GL_FLOAT_VEC4, ...
        int Unit;       // Texture unit for samplers, else -1.
        PropertyValue Default;
    };

    ShaderProgram() = default;
    void Upload(const Slot& slot, const PropertyValue& value, GpuState& state, Texture& white);

    std::string _name;
    unsigned _program = 0;
    std::uint32_t _generation = 0;
    std::vector<Slot> _slots;
    const Material* _lastMaterial = nullptr;
    std::uint64_t _lastMaterialVersion = 0;
    std::uint64_t _lastGlobalsVersion = 0;
    std::vector<unsigned> _boundTextures;  // By unit, as last applied.
};

}  // namespace engine
