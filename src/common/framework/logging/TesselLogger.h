// The game's tagged logger. Its output operations are silent on purpose: what reaches the console is what code
// writes to the engine log directly. Only the line format is kept, for tools that want it.
#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "common/framework/logging/TesselLogTag.h"

namespace engine {
class Object;
}

namespace common {

class TesselLogger final {
public:
    /// An optional colour, each channel 0..1.
    using Color = std::optional<glm::vec4>;

    static void Log(std::string_view message, Color color = {}, TesselLogTag tag = TesselLogTag::None,
                    const engine::Object* context = nullptr);
    static void LogWarning(std::string_view message, Color color = {}, TesselLogTag tag = TesselLogTag::None,
                           const engine::Object* context = nullptr);
    static void LogError(std::string_view message, Color color = {}, TesselLogTag tag = TesselLogTag::None,
                         const engine::Object* context = nullptr);

    /// "<color=#RRGGBB>" when coloured, "[Tag]" unless the tag is None, one blank, the message, "</color>".
    static std::string ValidateFinalMessage(std::string_view message, Color color, TesselLogTag tag);
};

}  // namespace common
