// Shader values shared by every material, such as the sun, the sky and the fog: set once, read by every draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/ShaderProperty.h"

namespace engine {

/// Process-wide, and usable with no window: game code writes them whether or not anything draws. A material's own
/// value of the same name wins over a global one; a uniform that neither sets takes its shader's default.
/// The renderer itself writes the camera's values (`_ViewProjection`, `_CameraPosition`), `_Time`, the sun and the
/// sky before each camera draws.
class ShaderGlobals final {
public:
    static void SetFloat(std::string_view name, float value) { Set(ShaderProperty::Id(name), value); }
    static void SetColor(std::string_view name, const glm::vec4& value) { Set(ShaderProperty::Id(name), value); }
    static void SetVector(std::string_view name, const glm::vec4& value) { Set(ShaderProperty::Id(name), value); }
    static void SetMatrix(std::string_view name, const glm::mat4& value) { Set(ShaderProperty::Id(name), value); }
    static void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        Set(ShaderProperty::Id(name), std::move(value));
    }
    static void Set(PropertyId id, PropertyValue value);

    /// Null when never set.
    static const PropertyValue* Find(PropertyId id);
    static float GetFloat(std::string_view name);
    static glm::vec4 GetVector(std::string_view name);

    /// Changes with every write; draws re-read the globals only when it has moved.
    static std::uint64_t Version();
    /// Forgets every value (tests).
    static void Clear();
};

}  // namespace engine
