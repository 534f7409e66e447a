// A part of the endless road: its spline and the entry and exit markers by which parts are joined end to end.
#pragma once

#include <boost/describe.hpp>
#include <glm/glm.hpp>

#include "engine/assets/TemplateRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Node;
class Spline;
}  // namespace engine

namespace game::shared {

/// At the root of a road part template. The markers' forward directions point along the road; the template is
/// authored half-turned (markers facing local -z) and RoadTrackFactory turns each instance round.
class RoadTrackPart final : public engine::Component {
public:
    /// The player's road through the part, from entry to exit.
    engine::Handle<engine::Spline> PathContainer;

    glm::vec3 InPoint() const;
    glm::vec3 InDirection() const;
    glm::vec3 OutPoint() const;
    glm::vec3 OutDirection() const;

    /// Puts the part where its entry marker lies on `position`, facing `direction`, turning it about its up axis.
    void SetInPositionByInPoint(const glm::vec3& position, const glm::vec3& direction);
    /// The same with the exit marker.
    void SetInPositionByOutPoint(const glm::vec3& position, const glm::vec3& direction);
    void Warmup() {}

    /// The template this instance was made from (set by RoadTrackFactory); empty for a part made otherwise.
    const engine::TemplateRef& SourceTemplate() const { return _sourceTemplate; }
    void SetSourceTemplate(engine::TemplateRef source) { _sourceTemplate = std::move(source); }

private:
    void PlaceBy(const engine::Node* marker, const glm::vec3& position, const glm::vec3& direction);

    engine::Handle<engine::Node> _inPoint;
    engine::Handle<engine::Node> _outPoint;
    engine::TemplateRef _sourceTemplate;  // Run-time state: copies start without one.

    BOOST_DESCRIBE_CLASS(RoadTrackPart, (engine::Component), (PathContainer), (), (_inPoint, _outPoint))
};

}  // namespace game::shared
