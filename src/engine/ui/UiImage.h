// A UI picture: a sprite (or plain colour) drawn whole, nine-sliced or partly filled, tinted by its colour.
#pragma once

#include <boost/describe.hpp>
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

class Sprite;

BOOST_DEFINE_ENUM_CLASS(ImageKind, Simple, Sliced, Filled)
BOOST_DEFINE_ENUM_CLASS(FillMethod, Horizontal, Vertical, Radial360)

/// Without a sprite it is a rectangle of its colour. Sliced keeps the sprite's borders at their size (scaled by
/// `BorderScale`) and stretches the middle, so one rounded sprite serves panels of every size; borders shrink evenly
/// when the rect is smaller than they are. Filled shows the part `FillAmount` (0..1) of the picture: from the left
/// (origin 0) or right (1); from the bottom (0) or top (1); or round the centre from the bottom (0), right (1), top
/// (2) or left (3), clockwise or not.
class UiImage final : public Graphic, public ILayoutSource {
public:
    std::shared_ptr<engine::Sprite> Sprite;
    /// Not "Type", which content keeps for the component's own type.
    ImageKind Kind = ImageKind::Simple;
    /// Simple and Filled: the picture keeps its shape, centred in the rect.
    bool PreserveAspect = false;
    /// Sliced: without it the middle is left out, for frames.
    bool FillCenter = true;
    float BorderScale = 1.0f;
    FillMethod Fill = FillMethod::Horizontal;
    float FillAmount = 1.0f;
    int FillOrigin = 0;
    bool FillClockwise = true;

    /// Sizes the rect to the sprite's natural size.
    void SetNativeSize();

    void Populate(UiPainter& painter, const UiRect& rect) override;
    LayoutSizes SizesFor(int axis, float width) const override;

private:
    void PopulateSliced(UiPainter& painter, const UiRect& rect) const;
    void PopulateFilled(UiPainter& painter, const UiRect& rect) const;
    UiRect FittedRect(const UiRect& rect) const;

    BOOST_DESCRIBE_CLASS(UiImage, (Graphic),
                         (Sprite, Kind, PreserveAspect, FillCenter, BorderScale, Fill, FillAmount, FillOrigin,
                          FillClockwise),
                         (), ())
};

}  // namespace engine
