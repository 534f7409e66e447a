/*
 * Turns a node's children into a smooth curve that can be asked for a point by its share of the
 * length. Each query first compares pose versions and rebuilds the knots and length table if they
 * differ. A query then maps t to a distance, the distance to a span and a fraction of it, and
 * evaluates the cubic there. Knots stay in the node's space, and the node's matrix is applied to
 * the results.
 */
#include "engine/scene/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float TinyLength = 1e-12f;

glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
    const float squared = glm::dot(v, v);
    // The limit applies to the squared length, so vectors shorter than about 1e-6 give the
    // fallback, as do NaN components, for which the comparison is false.
    return squared > TinyLength ? v / std::sqrt(squared) : fallback;
}

}  // namespace

bool Spline::Stale() const {
    const Node& node = GetNode();
    if (!_sampled || node.PoseVersion() != _nodeVersion || node.ChildCount() != _versions.size()) return true;
    for (std::size_t i = 0; i < _versions.size(); ++i)
        if (node.Child(i).PoseVersion() != _versions[i]) return true;
    return false;
}

void Spline::Refresh() {
    if (Stale()) Rebuild();
}

std::size_t Spline::PointCount() {
    Refresh();
    return _knots.size();
}

void Spline::Rebuild() {
    const Node& node = GetNode();
    // Only turn and scale are kept, without the translation, so moving the node cannot alter the
    // measured lengths.
    _linear = glm::mat3(node.LocalToWorld());
    _nodeVersion = node.PoseVersion();
    _knots.clear();
    _versions.clear();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const Node& point = node.Child(i);
        Knot knot;
        knot.Position = point.LocalPosition();
        knot.Rotation = point.LocalRotation();
        knot.Forward = SafeNormalize(knot.Rotation * glm::vec3(0, 0, 1), glm::vec3(0, 0, 1));
        _knots.push_back(knot);
        _versions.push_back(point.PoseVersion());
    }
    _sampled = true;

    _distance.clear();
    _length = 0;
    // With fewer than two knots the table stays empty and the length 0; `Evaluate` reads the table
    // only from two knots up.
    if (_knots.size() < 2) return;
    const std::size_t spans = _knots.size() - 1;
    _distance.push_back(0);
    glm::vec3 previous = _knots.front().Position;
    glm::vec3 position(0);
    glm::vec3 derivative(0);
    // Summed in double so that many short steps do not pile up rounding error; the entries are
    // stored as float.
    double along = 0;
    for (std::size_t span = 0; span < spans; ++span)
        for (int sample = 1; sample <= SamplesPerSpan; ++sample) {
            Span(span, float(sample) / SamplesPerSpan, position, derivative);
            // Steps are measured after the node's turn and scale, which makes the table world
            // units although the knots are local.
            along += double(glm::length(_linear * (position - previous)));
            _distance.push_back(float(along));
            previous = position;
        }
    _length = _distance.back();
}

// A cubic Hermite: u = 0 gives a's position with derivative m0, u = 1 gives b's with m1. At u =
// 0.5 the weights are 0.5 for each position, 0.125 for m0 and -0.125 for m1.
void Spline::Span(std::size_t span, float u, glm::vec3& position, glm::vec3& derivative) const {
    const Knot& a = _knots[span];
    const Knot& b = _knots[span + 1];
    // Both ends leave and arrive along their forward, with the chord's length as the tangent's size.
    const float chord = glm::length(b.Position - a.Position);
    const glm::vec3 m0 = a.Forward * chord, m1 = b.Forward * chord;
    const float u2 = u * u, u3 = u2 * u;
    position =
        (2 * u3 - 3 * u2 + 1) * a.Position + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.Position + (u3 - u2) * m1;
    derivative = (6 * u2 - 6 * u) * a.Position + (3 * u2 - 4 * u + 1) * m0 + (-6 * u2 + 6 * u) * b.Position +
                 (3 * u2 - 2 * u) * m1;
}

void Spline::Evaluate(double t, SplineSample& out) {
    Refresh();
    const Node& node = GetNode();
    const glm::mat4& world = node.LocalToWorld();
    if (_knots.empty()) {
        out.Position = glm::vec3(world[3]);
        out.Up = SafeNormalize(_linear * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0));
        out.Forward = SafeNormalize(_linear * glm::vec3(0, 0, 1), glm::vec3(0, 0, 1));
        return;
    }

    std::size_t span = 0;
    float u = 0;
    glm::vec3 position = _knots.front().Position;
    glm::vec3 derivative = _knots.front().Forward;
    if (_knots.size() >= 2) {
        const double clamped = std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0);
        const float target = float(clamped * double(_length));
        // The sample interval that holds the distance, and where in it the distance lies.
        const auto above = std::upper_bound(_distance.begin() + 1, _distance.end() - 1, target);
        const std::size_t index = std::size_t(above - _distance.begin()) - 1;
        const float gap = _distance[index + 1] - _distance[index];
        // Coinciding points make intervals of no length, which must not be divided by.
        const float within = gap > 0 ? std::clamp((target - _distance[index]) / gap, 0.0f, 1.0f) : 0.0f;
        const float sample = float(index) + within;
        const std::size_t spans = _knots.size() - 1;
        // At the very end sample 48 of two spans would select span 2; the limit makes it span 1,
        // and u becomes (48 - 24) / 24 = 1.
        span = std::min(std::size_t(sample / SamplesPerSpan), spans - 1);
        u = std::clamp((sample - float(span * SamplesPerSpan)) / SamplesPerSpan, 0.0f, 1.0f);
        Span(span, u, position, derivative);
    }

    const Knot& a = _knots[span];
    // With a single knot both ends are that knot and u is 0, so its own rotation is used.
    const Knot& b = _knots[std::min(span + 1, _knots.size() - 1)];
    const glm::quat turn = glm::slerp(a.Rotation, b.Rotation, u);
    out.Position = glm::vec3(world * glm::vec4(position, 1));
    // The derivative vanishes where neighbouring points coincide; the heading then comes from the
    // blended rotation.
    out.Forward = SafeNormalize(_linear * derivative, SafeNormalize(_linear * (turn * glm::vec3(0, 0, 1)), {0, 0, 1}));
    // The points' roll, squared up against the heading.
    const glm::vec3 up = _linear * (turn * glm::vec3(0, 1, 0));
    out.Up = SafeNormalize(up - out.Forward * glm::dot(up, out.Forward), glm::vec3(0, 1, 0));
}

float Spline::Length(double from, double to) {
    Refresh();
    const auto clamp = [](double t) { return std::clamp(std::isnan(t) ? 0.0 : t, 0.0, 1.0); };
    // Shares of the length are proportional to distance, so no table lookup is needed: from 0.75
    // to 0.25 on a curve of 100 units gives -50. NaN counts as the start.
    return float((clamp(to) - clamp(from)) * double(_length));
}

}  // namespace engine
