// Names of shader values interned as small integers, and the values that materials and globals hold.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Texture;

/// An interned uniform name such as "_BaseColor". Look one up once and keep it where a value is set every frame.
using PropertyId = int;

/// A float, a vector or colour (xyzw = rgba), a matrix or a texture (null for none).
using PropertyValue = std::variant<float, glm::vec4, glm::mat4, std::shared_ptr<Texture>>;

class ShaderProperty final {
public:
    /// The same name always gives the same id for the whole run.
    static PropertyId Id(std::string_view name);
    static const std::string& Name(PropertyId id);
};

}  // namespace engine
