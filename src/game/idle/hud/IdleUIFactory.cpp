/*
 * Builds the HUD's tuning and bonus items by loading a template, copying it under a root of the
 * HUD and filling the copy from one data entry. The two list methods await the single-item methods
 * one entry at a time, and those share one template helper that does the loading, checking and
 * copying. A missing template or parent surfaces as an exception through each awaiting task, so a
 * caller gets a complete list or none.
 */
#include "game/idle/hud/IdleUIFactory.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "common/data/assets/AssetNames.h"
#include "common/data/assets/IAssetProvider.h"
#include "common/data/configs/IdleBonusConfig.h"
#include "common/data/configs/TuningConfig.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "game/idle/hud/IdleBonusButton.h"
#include "game/idle/hud/IdleGameUI.h"
#include "game/shared/hud/IdleTuningButton.h"

namespace game::idle {
namespace {

/// A copy of the template's root under `parent`, as its component `T`.
template <typename T>
engine::Task<T*> CreateItem(common::IAssetProvider& assets, std::string_view address, engine::Node* parent) {
    // The loaded component is only the pattern and stays const; changes go to the copy made from
    // its node below.
    const T* prototype = co_await assets.LoadAndGetComponent<T>(std::string(address));
    if (!prototype) throw std::runtime_error(fmt::format("The template \"{}\" did not give its item", address));
    // Checked before the copy is made, so a HUD without this root fails with the template's
    // address in the message and leaves no stray copy behind.
    if (!parent) throw std::runtime_error(fmt::format("The idle HUD has no parent for \"{}\"", address));
    engine::Node& copy = engine::Instantiate(prototype->GetNode(), *parent);
    co_return copy.GetComponent<T>();
}

}  // namespace

IdleUIFactory::IdleUIFactory(common::IAssetProvider& assetProvider, IdleGameUI& ui)
    : _assetProvider(&assetProvider), _ui(&ui) {}

engine::Task<shared::IdleTuningButton*> IdleUIFactory::CreateTuningButton(common::TuningConfig data) {
    // A HUD handle that is empty gives a null parent here, which the helper turns into its
    // exception instead of dereferencing it.
    shared::IdleTuningButton* item = co_await CreateItem<shared::IdleTuningButton>(
        *_assetProvider, common::AssetNames::IdleTuningButton, _ui ? _ui->TuningButtonRoot.Get() : nullptr);
    item->Setup(data);
    co_return item;
}

engine::Task<IdleBonusButton*> IdleUIFactory::CreateBonusButton(common::IdleBonusData data) {
    IdleBonusButton* item = co_await CreateItem<IdleBonusButton>(*_assetProvider, common::AssetNames::IdleBonusButton,
                                                                 _ui ? _ui->BonusButtonRoot.Get() : nullptr);
    item->Setup(data);
    co_return item;
}

// The list is taken by value because a coroutine keeps its by-value parameters in its own frame:
// the loop can then suspend at an item and still hold valid entries when it resumes.
engine::Task<std::vector<engine::Handle<shared::IdleTuningButton>>> IdleUIFactory::CreateTuningButtons(
    std::vector<common::TuningConfig> tunings, engine::CancellationToken /*token*/) {
    std::vector<engine::Handle<shared::IdleTuningButton>> items;
    items.reserve(tunings.size());
    for (const common::TuningConfig& tuning : tunings) items.emplace_back(co_await CreateTuningButton(tuning));
    co_return items;
}

engine::Task<std::vector<engine::Handle<IdleBonusButton>>> IdleUIFactory::CreateBonusButtons(
    common::IdleBonusConfig bonuses, engine::CancellationToken /*token*/) {
    std::vector<engine::Handle<IdleBonusButton>> items;
    items.reserve(bonuses.Bonuses.size());
    // Awaiting inside the loop is what keeps the order: the next button is not started until this
    // one is made and set up. No bonuses gives an empty list.
    for (const common::IdleBonusData& bonus : bonuses.Bonuses) items.emplace_back(co_await CreateBonusButton(bonus));
    co_return items;
}

}  // namespace game::idle
