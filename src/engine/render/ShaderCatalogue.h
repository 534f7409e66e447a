// Where shaders come from: the shader folder, read once per name, and the list of variants to warm up at start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ShaderSource.h"

namespace engine {

/// A shader and a set of its keywords: one program to compile.
struct ShaderVariant {
    std::string Shader;
    std::uint32_t Mask = 0;
    friend bool operator==(const ShaderVariant&, const ShaderVariant&) = default;
};

/// Process-wide and needs no window, so materials can answer which properties their shader has in any test.
/// A missing or broken shader is logged once, naming the file, and then reads as absent.
class ShaderCatalogue final {
public:
    /// The folder of NAME.glsl files, normally assets/shaders. Forgets what was read from the previous one.
    static void SetDirectory(std::string directory);
    static const std::string& Directory();

    /// Reads `<directory>/<name>.glsl` on first use. Null when missing or unreadable.
    static const ShaderSource* Find(std::string_view name);
    /// A shader made in code, taking the place of any file of that name. Includes are read from the folder.
    static bool Add(std::string name, std::string_view text);

    /// Asks for the variant to be compiled by the next warm-up. Keywords the shader does not declare are ignored.
    static void RegisterVariant(std::string_view shader, const std::vector<std::string>& keywords);
    /// Every combination of the shader's keywords (2 to the number of keywords).
    static void RegisterAllVariants(std::string_view shader);
    static const std::vector<ShaderVariant>& Variants();
};

}  // namespace engine
