// The compiled variants of one context, made on first use or all at once by the start-up warm-up.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/ShaderProgram.h"

namespace engine {

class Material;

class ShaderCache final {
public:
    /// Null when the shader is missing or the variant does not compile; logged once per variant.
    ShaderProgram* Get(const std::string& shader, std::uint32_t mask);
    ShaderProgram* For(const Material& material);

    /// Compiles every variant registered with the catalogue that is not compiled yet, and draws one pixel with
    /// each so that the driver finishes its own work too. Returns how many it compiled; logs the count and time.
    int WarmUp();
    int CompiledCount() const;
    /// Programs compiled after the warm-up: each was a stall during play.
    int LateCompiles() const { return _late; }

private:
    std::map<std::pair<std::string, std::uint32_t>, std::unique_ptr<ShaderProgram>> _programs;
    bool _warmedUp = false;
    int _late = 0;
};

}  // namespace engine
