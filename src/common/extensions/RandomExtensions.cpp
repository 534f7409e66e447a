/*
 * Draws plain values and points from the shared engine generator. The state lives there, so each
 * call here also shifts what later users of that generator get.
 */
#include "common/extensions/RandomExtensions.h"

#include <cmath>
#include <limits>

namespace common {
namespace {

engine::Random& Source() {
    return engine::Random::Shared();
}

}  // namespace

std::int32_t RandomExtensions::integer() {
    // The upper bound of an integer draw is excluded, so 2147483647 itself does not come up.
    return Source().Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

float RandomExtensions::floating() {
    return Source().Range(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

float RandomExtensions::seed() {
    return std::fmod(floating(), 13.0f);
}

bool RandomExtensions::boolean() {
    // The comparison is strict, so a draw of exactly 0.5 gives false.
    return Source().Value() > 0.5f;
}

float RandomExtensions::rotationInFloat() {
    return Source().Range(-180.0f, 180.0f);
}

glm::vec4 RandomExtensions::color() {
    const float red = Source().Range(0.0f, 255.0f);
    const float green = Source().Range(0.0f, 255.0f);
    const float blue = Source().Range(0.0f, 255.0f);
    return {red, green, blue, 1};
}

glm::vec3 RandomExtensions::GetRandomPointBetweenTwo(const glm::vec3& first, const glm::vec3& second) {
    // One draw weighs all three axes, which keeps the point on the segment: 0.25 between (0, 0, 0)
    // and (4, 8, 0) gives (1, 2, 0).
    const float v = Source().Value();
    return (1 - v) * first + v * second;
}

glm::vec3 RandomExtensions::GetRandomInBox(const glm::vec3& leftBottomPoint, const glm::vec3& rightBottomPoint) {
    // Unlike the point between two, each axis has its own draw, in the order x, y, z.
    const float x = Source().Range(leftBottomPoint.x, rightBottomPoint.x);
    const float y = Source().Range(leftBottomPoint.y, rightBottomPoint.y);
    const float z = Source().Range(leftBottomPoint.z, rightBottomPoint.z);
    return {x, y, z};
}

}  // namespace common
