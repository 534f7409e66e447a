/*
 * Fills two chest panels, ties each one's choice to an action of the caller and keeps the road
 * input off meanwhile. `Construct` brings the services, `Setup` takes the input and gathers both
 * subscriptions in one bag, and `Cleanup`, run on hiding, undoes both.
 */
#include "game/shared/windows/LootBoxOfferWindow.h"

#include "common/data/configs/AssetDataConfig.h"
#include "common/data/configs/LootBoxData.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "common/extensions/SpriteExtensions.h"
#include "common/framework/input/IInputService.h"
#include "engine/assets/Catalogue.h"

namespace game::shared {

namespace {

void Choose(const engine::Handle<LootBoxPanel>& panel, std::function<void()> action,
            engine::CompositeSubscription& bag) {
    if (!panel) return;
    panel->ChestChosen()
        .Subscribe([action = std::move(action)] {
            // Calling an empty std::function would throw std::bad_function_call, so a choice
            // without an action does nothing.
            if (action) action();
        })
        .AddTo(bag);
}

}  // namespace

// Keeps only the addresses, so both services must outlive the window. Without this call they stay
// null, and `Setup` leaves the input and the pictures alone.
void LootBoxOfferWindow::Construct(const common::IStaticDataService& staticData, common::IInputService& inputService) {
    _staticData = &staticData;
    _inputService = &inputService;
}

void LootBoxOfferWindow::Initialize() {
    Type = common::WindowType::LootBoxOffer;
}

void LootBoxOfferWindow::Setup(const common::LootBoxData& smallBox, const common::LootBoxData& bigBox,
                               std::function<void()> onDefault, std::function<void()> onRewarded) {
    if (_inputService) {
        _inputService->Enable(false);
        _inputService->ForciblyEndInput();
        // Set before the panels are filled: if a rarity without looks throws below, `Cleanup` can
        // still give the input back.
        _inputTaken = true;
    }
    if (LootBoxPanel* left = _leftChest.Get()) FillPanelOfChest(smallBox, false, *left);
    if (LootBoxPanel* right = _rightChest.Get()) FillPanelOfChest(bigBox, true, *right);
    Choose(_leftChest, std::move(onDefault), _disposables);
    Choose(_rightChest, std::move(onRewarded), _disposables);
}

void LootBoxOfferWindow::FillPanelOfChest(const common::LootBoxData& box, bool isBigChest, LootBoxPanel& panel) {
    std::shared_ptr<engine::Sprite> icon;
    if (_staticData) {
        const common::LootBoxResources& looks = _staticData->GetLootBoxResources(box.Rarity);
        icon = common::SpriteExtensions::FromImageRef(engine::Catalogue::Of(GetWorld()),
                                                      isBigChest ? looks.BigBoxIcon : looks.SmallBoxIcon, 256);
    }
    panel.Setup(std::move(icon), box.Rarity, box.Description);
}

void LootBoxOfferWindow::Cleanup() {
    _disposables.Dispose();
    // Hiding also happens before any `Setup`; the flag keeps that from enabling an input switched
    // off elsewhere.
    if (_inputTaken && _inputService) _inputService->Enable(true);
    _inputTaken = false;
}

void LootBoxOfferWindow::Dispose() {
    _disposables.Dispose();
}

}  // namespace game::shared
