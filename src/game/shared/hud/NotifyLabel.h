// A small badge on a button that tells the player something new is behind it.
#pragma once

#include <boost/describe.hpp>

#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class UiImage;
}

namespace game::shared {

class NotifyLabel final : public engine::Component {
public:
    static constexpr float FadeSeconds = 1.0f;

    /// Fades the badge in or out over FadeSeconds, from wherever a running fade left it.
    void Show(bool show);
    /// Opaque or transparent at once, keeping the badge's hue.
    void ShowImmediate(bool show);

private:
    void OnDestroy() override;

    engine::Handle<engine::UiImage> _image;
    engine::TweenHandle _tween;

    BOOST_DESCRIBE_CLASS(NotifyLabel, (engine::Component), (), (), (_image))
};

}  // namespace game::shared
