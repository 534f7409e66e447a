// A smooth curve through the child nodes of its node, evaluated by how far along it is, for roads and paths.
#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A point of a spline in world space. `Up` and `Forward` are of length 1.
struct SplineSample {
    glm::vec3 Position{0};
    glm::vec3 Up{0, 1, 0};
    glm::vec3 Forward{0, 0, 1};
};

/// The control points are the node's children, in order; each one's rotation gives the curve's heading (its forward)
/// and its roll (its up) there. Between two points the curve is a cubic that leaves the first along its forward and
/// reaches the second along its forward, so that two splines whose end and start points share a pose join smoothly.
///
/// The parameter t runs from 0 at the first point to 1 at the last in proportion to the distance along the curve,
/// so equal steps of t are equal steps of length; values outside 0..1 give the nearer end. The curve is sampled in
/// the node's own space into a length table, rebuilt on the first question after the node or a point was moved or
/// turned (whatever moved it), so a road part moved as a whole measures the same length to the last bit when only
/// its position changed. Answering allocates nothing; rebuilding reuses its tables.
class Spline final : public Component {
public:
    /// Samples of the length table between two control points.
    static constexpr int SamplesPerSpan = 24;

    /// Brings the samples up to date now, if a point or the node moved since they were taken.
    void Refresh();
    /// At `t` of the length, in world space. With no points: the node's own pose; with one: that point.
    void Evaluate(double t, SplineSample& out);
    SplineSample Evaluate(double t) {
        SplineSample sample;
        Evaluate(t, sample);
        return sample;
    }
    /// World units along the curve from `from` to `to` (both clamped to 0..1); negative when `to` comes first.
    float Length(double from = 0, double to = 1);
    /// The number of control points as last sampled.
    std::size_t PointCount();

private:
    struct Knot {
        glm::vec3 Position{0};
        glm::quat Rotation{1, 0, 0, 0};
        glm::vec3 Forward{0, 0, 1};
    };

    bool Stale() const;
    void Rebuild();
    /// The local curve at `u` of span `span`: position and its derivative along u.
    void Span(std::size_t span, float u, glm::vec3& position, glm::vec3& derivative) const;

    std::vector<Knot> _knots;              // In the node's space.
    std::vector<float> _distance;          // World units from the start at each sample.
    std::vector<std::uint32_t> _versions;  // Pose versions of the points at the last sampling.
    std::uint32_t _nodeVersion = 0;
    bool _sampled = false;
    glm::mat3 _linear{1};  // The node's turn and scale at the last sampling.
    float _length = 0;

    BOOST_DESCRIBE_CLASS(Spline, (Component), (), (), ())
};

}  // namespace engine
