/*
 * Forwards the tutorial's calls to the idle player controller, the distance chest service and the
 * idle UI controller, which are included here so that the header can do with forward declarations.
 * The links keep no state besides the pointer they were built with, so each service must outlive
 * its link.
 */
#include "game/idle/tutorial/IdleTutorialLinks.h"

#include <string>

#include "game/idle/chests/IdleDistanceChestService.h"
#include "game/idle/hud/IdleUIController.h"
#include "game/idle/player/IdlePlayerController.h"

namespace game::idle {

void IdleTutorialCarLink::StopAcceleration() {
    _playerController->StopAcceleration();
}

void IdleTutorialCarLink::EnableIncomeAdd(bool enable) {
    _playerController->EnableIncomeAdd(enable);
}

engine::Stream<engine::Unit> IdleTutorialChestsLink::ChestOpened() const {
    // The chest type is dropped: the tutorial reacts to the opening alone, so each event becomes
    // an empty Unit.
    return _chests->ChestOpened.AsStream().Select([](IdleChestType) { return engine::Unit{}; });
}

void IdleTutorialChestsLink::AddBlockReason(std::string_view reason) {
    // A string_view does not convert to std::string implicitly, so the reason is copied into a
    // temporary string for the call.
    _chests->AddBlockReason(std::string(reason));
}

void IdleTutorialChestsLink::RemoveBlockReason(std::string_view reason) {
    _chests->RemoveBlockReason(std::string(reason));
}

void IdleTutorialChestsLink::OpenNextChestForcibly() {
    _chests->OpenNextChestForcibly();
}

engine::Stream<engine::Unit> IdleTutorialHudLink::StatUpdateClicked() const {
    return _hud->StatUpdateClicked();
}

engine::Stream<engine::Unit> IdleTutorialHudLink::TuningButtonClicked() const {
    return _hud->TuningButtonClicked();
}

engine::Stream<engine::Unit> IdleTutorialHudLink::TuningBackButtonClicked() const {
    return _hud->TuningBackButtonClicked();
}

engine::Stream<engine::Unit> IdleTutorialHudLink::GarageButtonClick() const {
    return _hud->GarageButtonClick();
}

engine::Stream<engine::Unit> IdleTutorialHudLink::RaceButtonClick() const {
    return _hud->RaceButtonClick();
}

engine::Stream<common::DetailCategory> IdleTutorialHudLink::TuningSelected() const {
    return _hud->TuningSelected();
}

void IdleTutorialHudLink::EnableUIRaycast(bool enable) {
    _hud->EnableUIRaycast(enable);
}

}  // namespace game::idle
