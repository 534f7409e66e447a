/*
 * Ties the window's button to an action supplied by the caller; pairing each Setup with a Cleanup
 * keeps a reopened window from also running the earlier action.
 */
#include "common/platform/remote/UpdateOfferWindow.h"

#include "engine/ui/Button.h"

namespace common {

void UpdateOfferWindow::Initialize() {
    Type = WindowType::UpdateOffer;
}

void UpdateOfferWindow::Setup(std::function<void()> downloadAction) {
    if (!_downloadButton) return;
    _downloadButton->Clicked()
        .Subscribe([action = std::move(downloadAction)] {
            if (action) action();
        })
        .AddTo(Life());
}

void UpdateOfferWindow::Cleanup() {
    if (_downloadButton) _downloadButton->RemoveAllClickListeners();
}

}  // namespace common
