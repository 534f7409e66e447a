// A glint that sweeps across a UI element: a tilted band of light, drawn over the element by a graphic of its own.
#pragma once

#include <boost/describe.hpp>
#include <glm/vec4.hpp>

#include <string_view>

#include "engine/ui/Graphic.h"

namespace common {

/// The UI's stand-in for a shine material: its fields are the material's properties, set by ShineTweenAnimator.
/// Put it on a child that covers the element, under a stencil mask of the element's shape to keep the band inside
/// rounded corners. It draws nothing while `ShineOn` is off, and takes no touches.
class ShineImage final : public engine::Graphic {
public:
    static constexpr std::string_view ShineKeyword = "SHINE_ON";

    ShineImage() { RaycastTarget = false; }

    /// The keyword: whether the band shows at all.
    bool ShineOn = false;
    /// "_ShineColor": multiplies `Color`.
    glm::vec4 ShineColor{1.0f};
    /// "_ShineLocation": 0 puts the band just off the left edge, 1 just off the right.
    float ShineLocation = 0;
    /// "_ShineRotate": the band's tilt from upright, degrees.
    float ShineRotate = 20;
    /// "_ShineWidth": the band's width as a share of the element's width.
    float ShineWidth = 0.1f;
    /// "_ShineGlow": the band's strength, 0..1; a soft halo twice as wide shows at a third of it.
    float ShineGlow = 1;

    void SetKeyword(std::string_view keyword, bool enabled);
    bool IsKeywordEnabled(std::string_view keyword) const { return keyword == ShineKeyword && ShineOn; }

    void Populate(engine::UiPainter& painter, const engine::UiRect& rect) override;
    bool HitTest(glm::vec2 /*local*/, const engine::UiRect& /*rect*/) const override { return false; }
    bool DrawsSomething() const override { return ShineOn && DrawnColor().a * ShineColor.a * ShineGlow > 0; }

private:
    BOOST_DESCRIBE_CLASS(ShineImage, (engine::Graphic),
                         (ShineOn, ShineColor, ShineLocation, ShineRotate, ShineWidth, ShineGlow), (), ())
};

}  // namespace common
