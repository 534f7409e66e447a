// The small nitro display above the player's race car: a fading group with the boost left as a fill and a number.
#pragma once

#include <boost/describe.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class Label;
class UiImage;
}  // namespace engine

namespace game::race {

/// On the race car template; any part may be left out.
class RaceHUD final : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> Canvas;
    engine::Handle<engine::UiImage> NitroFill;
    engine::Handle<engine::Label> NitroText;

    BOOST_DESCRIBE_CLASS(RaceHUD, (engine::Component), (Canvas, NitroFill, NitroText), (), ())
};

}  // namespace game::race
