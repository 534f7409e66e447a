// The forced-update window: its one button downloads the new version.
#pragma once

#include <boost/describe.hpp>

#include <functional>

#include "common/data/configs/WindowType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
}

namespace common {

/// The window of kind UpdateOffer. The window service shows it, sets it up, and cleans it up when it hides it.
class UpdateOfferWindow final : public engine::Component {
public:
    WindowType Type = WindowType::Unknown;

    /// Stamps Type; runs as the window starts.
    void Initialize();
    /// A click on the download button runs `downloadAction`; each call adds one more listener.
    void Setup(std::function<void()> downloadAction);
    /// Removes every listener from the download button.
    void Cleanup();

    /// For a window built in code rather than content.
    void Wire(engine::Handle<engine::Button> downloadButton) { _downloadButton = std::move(downloadButton); }

private:
    void Start() override { Initialize(); }
    void OnDestroy() override { Cleanup(); }

    engine::Handle<engine::Button> _downloadButton;

    BOOST_DESCRIBE_CLASS(UpdateOfferWindow, (Component), (), (), (_downloadButton))
};

}  // namespace common
