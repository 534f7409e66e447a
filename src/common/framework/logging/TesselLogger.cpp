/*
 * Builds a log line from an optional colour, an optional tag and the message, with helpers that
 * turn the colour channels and the tag into text.
 */
#include "common/framework/logging/TesselLogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace common {
namespace {

// Clamps after scaling, so 1.2 becomes 306 and then 255, -0.1 becomes 0, and 0.5 becomes 127.5 and
// then 128.
int Channel(float value) {
    // Halves go to even, as the rest of the game's rounding does.
    return std::clamp(int(std::nearbyint(double(value) * 255.0)), 0, 255);
}

// A value that matches no enumerator gives an empty name, which the line shows as "[]".
std::string_view TagName(TesselLogTag tag) {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<TesselLogTag>>([&](auto entry) {
        if (entry.value == tag) name = entry.name;
    });
    return name;
}

}  // namespace

void TesselLogger::Log(std::string_view, Color, TesselLogTag, const engine::Object*) {}
void TesselLogger::LogWarning(std::string_view, Color, TesselLogTag, const engine::Object*) {}
void TesselLogger::LogError(std::string_view, Color, TesselLogTag, const engine::Object*) {}

std::string TesselLogger::ValidateFinalMessage(std::string_view message, Color color, TesselLogTag tag) {
    std::string line;
    if (color)
        line += fmt::format("<color=#{:02X}{:02X}{:02X}>", Channel(color->r), Channel(color->g), Channel(color->b));
    if (tag != TesselLogTag::None) line += fmt::format("[{}]", TagName(tag));
    // Added even with nothing before it: "hi" becomes " hi", and with the Audio tag "[Audio] hi".
    line += ' ';
    line += message;
    if (color) line += "</color>";
    return line;
}

}  // namespace common
