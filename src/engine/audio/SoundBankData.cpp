/*
 * Reads a sound bank from JSON and refuses it with a ContentError at the first value that breaks a
 * rule, naming the field as a path such as "Events[2].Parameters[0].Gain[1]". Load walks the
 * groups and then the events, and CheckEvent goes down into parameters and their curves. The
 * checks carry the arithmetic elsewhere: Evaluate and the distance attenuation in SoundCore divide
 * by differences that are proved here to be above zero.
 */
#include "engine/audio/SoundBankData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/ContentError.h"
#include "engine/core/Json.h"

namespace engine {

namespace {

void CheckRange(const std::string& source, const std::string& field, float value, float min, float max) {
    // Written as a negated "in range", here and in the checks below, because each comparison with
    // NaN is false; testing for "out of range" would let NaN through.
    if (!(value >= min && value <= max))
        throw ContentError(source, field, fmt::format("expected a number from {} to {}, got {}", min, max, value));
}

// Each x must be strictly greater than the one before. Two equal ones would make Evaluate divide
// by zero between them.
void CheckPoints(const std::string& source, const std::string& field, const std::vector<glm::vec2>& points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        if (!(points[i].x > points[i - 1].x))
            throw ContentError(
                source, fmt::format("{}[{}]", field, i),
                fmt::format("expected points in ascending value, got {} after {}", points[i].x, points[i - 1].x));
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!(points[i].y >= 0))
            throw ContentError(source, fmt::format("{}[{}]", field, i),
                               fmt::format("expected a multiplier of 0 or more, got {}", points[i].y));
}

void CheckEvent(const std::string& source, const std::string& at, const SoundEventData& event) {
    if (!event.Path.starts_with("event:/"))
        throw ContentError(source, at + ".Path",
                           fmt::format("expected a path starting \"event:/\", got \"{}\"", event.Path));
    if (event.Samples.empty()) throw ContentError(source, at + ".Samples", "expected at least one sample file");
    // Layers each take a voice of their own, so their number is capped; without Layered only one
    // sample plays and the list may be of any length.
    if (event.Layered && event.Samples.size() > SoundEventData::MaxLayers)
        throw ContentError(
            source, at + ".Samples",
            fmt::format("expected at most {} layers, got {}", SoundEventData::MaxLayers, event.Samples.size()));
    CheckRange(source, at + ".Volume", event.Volume, 0, 4);
    // The lower bound is above 0, since a pitch of 0 would never move the sound forward.
    CheckRange(source, at + ".Pitch", event.Pitch, 1.0f / 64, 16);
    CheckRange(source, at + ".Priority", static_cast<float>(event.Priority), 0, 256);
    CheckRange(source, at + ".MaxInstances", static_cast<float>(event.MaxInstances), 0, 1024);
    CheckRange(source, at + ".FadeOutSeconds", event.FadeOutSeconds, 0, 60);
    if (!(event.MinDistance >= 0))
        throw ContentError(source, at + ".MinDistance", fmt::format("expected 0 or more, got {}", event.MinDistance));
    // Equal distances are refused too, as the falloff is divided by their difference.
    if (!(event.MaxDistance > event.MinDistance))
        throw ContentError(
            source, at + ".MaxDistance",
            fmt::format("expected more than MinDistance ({}), got {}", event.MinDistance, event.MaxDistance));
    std::set<std::string, std::less<>> names;
    for (std::size_t p = 0; p < event.Parameters.size(); ++p) {
        const SoundParameterData& parameter = event.Parameters[p];
        const std::string field = fmt::format("{}.Parameters[{}]", at, p);
        if (parameter.Name.empty()) throw ContentError(source, field + ".Name", "expected a name");
        // Names need to be unique only within the event. SoundCore looks a parameter up by name
        // and takes the first match, so a second one could never be reached.
        if (!names.insert(parameter.Name).second)
            throw ContentError(source, field + ".Name", fmt::format("\"{}\" is named twice", parameter.Name));
        if (!(parameter.Max > parameter.Min))
            throw ContentError(source, field + ".Max",
                               fmt::format("expected more than Min ({}), got {}", parameter.Min, parameter.Max));
        // Comes after the Min and Max check, so that the range it tests against is known to be a
        // real one.
        CheckRange(source, field + ".Default", parameter.Default, parameter.Min, parameter.Max);
        if (!(parameter.SeekSpeed >= 0))
            throw ContentError(source, field + ".SeekSpeed",
                               fmt::format("expected 0 or more, got {}", parameter.SeekSpeed));
        CheckPoints(source, field + ".Pitch", parameter.Pitch);
        CheckPoints(source, field + ".Gain", parameter.Gain);
    }
}

}  // namespace

// Interpolates between the two points around `value`. With points [0, 1] and [2, 3], 0.5 gives 1 +
// 2 * 0.5 / 2 = 1.5, while -1 gives 1 and 5 gives 3.
float SoundParameterData::Evaluate(const std::vector<glm::vec2>& points, float value) {
    if (points.empty()) return 1;
    if (!(value > points.front().x)) return points.front().y;  // NaN reads as the start.
    if (value >= points.back().x) return points.back().y;
    // Finds the first point beyond `value`. The two returns above guarantee that it exists and has
    // a point before it, so both reads below stay inside the list.
    const auto next = std::upper_bound(points.begin(), points.end(), value,
                                       [](float v, const glm::vec2& point) { return v < point.x; });
    const glm::vec2 a = *(next - 1);
    const glm::vec2 b = *next;
    return a.y + (b.y - a.y) * (value - a.x) / (b.x - a.x);
}

// Gives back a bank only if every check passes; nothing is kept between calls, so a caller may try
// a mended file again.
SoundBankData SoundBankData::Load(const std::filesystem::path& file, const std::string& source) {
    SoundBankData bank;
    JsonReadOptions options;
    options.Source = source;
    ReadJsonFile(file, bank, options);

    std::set<std::string, std::less<>> groups;
    for (std::size_t g = 0; g < bank.Groups.size(); ++g) {
        const VolumeGroupData& group = bank.Groups[g];
        const std::string at = fmt::format("Groups[{}]", g);
        if (!group.Path.starts_with("vca:/"))
            throw ContentError(source, at + ".Path",
                               fmt::format("expected a path starting \"vca:/\", got \"{}\"", group.Path));
        if (!groups.insert(group.Path).second)
            throw ContentError(source, at + ".Path", fmt::format("\"{}\" is declared twice", group.Path));
        CheckRange(source, at + ".Volume", group.Volume, 0, 1);
    }
    std::set<std::string, std::less<>> paths;
    for (std::size_t e = 0; e < bank.Events.size(); ++e) {
        const std::string at = fmt::format("Events[{}]", e);
        CheckEvent(source, at, bank.Events[e]);
        // Events are started by path, so a repeated path would leave one of the two out of reach.
        if (!paths.insert(bank.Events[e].Path).second)
            throw ContentError(source, at + ".Path", fmt::format("\"{}\" is declared twice", bank.Events[e].Path));
    }
    return bank;
}

}  // namespace engine
