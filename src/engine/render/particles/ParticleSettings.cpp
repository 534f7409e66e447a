/*
 * Draws random values from the authored settings and converts ranges to and from JSON.
 * `SampleShape` picks a point and a direction in the shape's plain axes, then blends in
 * randomness, turns both and finally offsets the point. Each draw advances the caller's `Random`,
 * so adding, removing or reordering draws changes what a fixed seed produces.
 */
#include "engine/render/particles/ParticleSettings.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/JsonCodec.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Even over the sphere, because equal slices of z hold equal areas; drawing two angles instead
// would crowd the poles. The `max` keeps rounding from putting a negative number under the root.
glm::vec3 RandomUnit(Random& random) {
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, glm::two_pi<float>());
    const float across = std::sqrt(std::max(0.0f, 1 - z * z));
    return {across * std::cos(angle), across * std::sin(angle), z};
}

// A direction within `degrees` of +z, spread evenly over that cap of the sphere.
glm::vec3 RandomInCap(Random& random, float degrees) {
    // Drawing z rather than the angle keeps the spread even: 60 degrees gives z from 0.5 to 1, and
    // 0 degrees leaves only +z.
    const float cosine = std::cos(glm::radians(std::clamp(degrees, 0.0f, 180.0f)));
    const float z = random.Range(cosine, 1.0f);
    const float angle = random.Range(0.0f, glm::two_pi<float>());
    const float across = std::sqrt(std::max(0.0f, 1 - z * z));
    return {across * std::cos(angle), across * std::sin(angle), z};
}

}  // namespace

float ParticleRange::Pick(Random& random) const {
    return At(random.Value());
}

glm::vec4 ParticleColorRange::Pick(Random& random) const {
    // One draw blends all four channels together, so a colour always lies on the line between the
    // two ends.
    return glm::mix(Min, Max, random.Value());
}

void JsonCodec<ParticleRange>::Read(const JsonReader& reader, ParticleRange& value) {
    if (reader.IsArray()) {
        if (reader.ArraySize() != 2) reader.Fail("a number, [min, max] or {\"Min\": .., \"Max\": ..}");
        value.Min = reader.Element(0).Float();
        value.Max = reader.Element(1).Float();
    } else if (reader.IsObject()) {
        // A bound that is left out keeps the value it already had.
        if (const JsonReader min = reader.Member("Min")) value.Min = min.Float();
        if (const JsonReader max = reader.Member("Max")) value.Max = max.Float();
    } else {
        value = ParticleRange(reader.Float());
    }
}

void JsonCodec<ParticleRange>::Write(JsonWriter& writer, const ParticleRange& value) {
    // Equal bounds go out as a plain number, which `Read` turns back into both bounds.
    if (value.Min == value.Max) return writer.Float(value.Min);
    writer.BeginArray();
    writer.Float(value.Min);
    writer.Float(value.Max);
    writer.EndArray();
}

void JsonCodec<ParticleColorRange>::Read(const JsonReader& reader, ParticleColorRange& value) {
    // Anything without either key is read as a single colour and sets both ends.
    if (reader.IsObject() && (reader.Member("Min") || reader.Member("Max"))) {
        if (const JsonReader min = reader.Member("Min")) JsonCodec<glm::vec4>::Read(min, value.Min);
        if (const JsonReader max = reader.Member("Max")) JsonCodec<glm::vec4>::Read(max, value.Max);
        return;
    }
    glm::vec4 color = value.Min;
    JsonCodec<glm::vec4>::Read(reader, color);
    value = ParticleColorRange(color);
}

void JsonCodec<ParticleColorRange>::Write(JsonWriter& writer, const ParticleColorRange& value) {
    if (value.Min == value.Max) return JsonCodec<glm::vec4>::Write(writer, value.Min);
    writer.BeginObject();
    writer.Key("Min");
    JsonCodec<glm::vec4>::Write(writer, value.Min);
    writer.Key("Max");
    JsonCodec<glm::vec4>::Write(writer, value.Max);
    writer.EndObject();
}

ShapeSample SampleShape(const ParticleShape& shape, Random& random) {
    ShapeSample sample;
    if (!shape.Enabled) return sample;
    const float radius = std::max(shape.Radius, 0.0f);
    const float thickness = std::clamp(shape.RadiusThickness, 0.0f, 1.0f);
    switch (shape.Type) {
        case ParticleShapeType::Cone: {
            // Even over the ring between the inner and the outer radius; the direction leans out with the distance
            // from the axis, by the full angle at the rim.
            const float inner = 1 - thickness;
            // Area grows with the square of the radius, so the root evens out the density; without
            // it particles would crowd the axis. With a thickness of 0.5 the draw runs from 0.25
            // to 1, giving reaches from 0.5 to 1.
            const float reach = std::sqrt(random.Range(inner * inner, 1.0f));
            const float around = random.Range(0.0f, glm::two_pi<float>());
            const glm::vec2 spoke(std::cos(around), std::sin(around));
            sample.Position = glm::vec3(spoke * (reach * radius), 0);
            if (radius > 0) {
                // With an angle of 30, a particle born halfway out leans 15 degrees.
                const float lean = glm::radians(std::clamp(shape.Angle, 0.0f, 90.0f)) * reach;
                sample.Direction = glm::vec3(spoke * std::sin(lean), std::cos(lean));
            } else {
                // A point has no rim to lean towards, so the direction is drawn from the whole
                // cap.
                sample.Direction = RandomInCap(random, shape.Angle);
            }
            break;
        }
        case ParticleShapeType::Sphere:
        case ParticleShapeType::Hemisphere: {
            glm::vec3 direction = RandomUnit(random);
            // Mirroring the lower half upwards keeps the spread even and costs no further draws.
            if (shape.Type == ParticleShapeType::Hemisphere) direction.z = std::abs(direction.z);
            const float inner = 1 - thickness;
            // Volume grows with the cube, hence the cube root: a draw of 0.125 lands at half the
            // radius. Zero thickness leaves only the surface.
            const float reach = std::cbrt(random.Range(inner * inner * inner, 1.0f));
            sample.Position = direction * (reach * radius);
            sample.Direction = direction;
            break;
        }
        case ParticleShapeType::Box:
            sample.Position =
                glm::vec3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)) *
                shape.BoxSize;
            break;
        case ParticleShapeType::Edge:
            sample.Position = glm::vec3(random.Range(-radius, radius), 0, 0);
            sample.Direction = RandomInCap(random, shape.Angle);
            break;
    }
    if (shape.RandomDirection > 0) {
        const glm::vec3 mixed = glm::mix(sample.Direction, RandomUnit(random), std::min(shape.RandomDirection, 1.0f));
        const float length = glm::length(mixed);
        // Opposite directions mixed half and half cancel out, and normalising that would divide by
        // almost zero, so a fresh direction replaces it.
        sample.Direction = length > 1e-4f ? mixed / length : RandomUnit(random);
    }
    if (shape.Rotation != glm::vec3(0)) {
        const glm::quat turn = Node::EulerToQuat(shape.Rotation);
        sample.Position = turn * sample.Position;
        sample.Direction = turn * sample.Direction;
    }
    // Added after the turn, so the shape rotates about its own origin and its offset is not swung
    // round.
    sample.Position += shape.Position;
    return sample;
}

}  // namespace engine
