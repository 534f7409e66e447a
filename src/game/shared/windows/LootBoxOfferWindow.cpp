#include "game/shared/windows/LootBoxOfferWindow.h"

namespace game::shared {

namespace {

void Choose(const engine::Handle<LootBoxPanel>& panel, std::function<void()> action,
            engine::CompositeSubscription& bag) {
    if (!panel) return;
    panel->ChestChosen()
        .Subscribe([action = std::move(action)] {
            if (action) action();
        })
        .AddTo(bag);
}

}  // namespace

void LootBoxOfferWindow::Initialize() {
    Type = common::WindowType::LootBoxOffer;
}

void LootBoxOfferWindow::Setup(std::function<void()> onDefault, std::function<void()> onRewarded) {
    Choose(_leftChest, std::move(onDefault), _disposables);
    Choose(_rightChest, std::move(onRewarded), _disposables);
}

void LootBoxOfferWindow::Cleanup() {
    _disposables.Dispose();
}

void LootBoxOfferWindow::Dispose() {
    _disposables.Dispose();
}

}  // namespace game::shared
