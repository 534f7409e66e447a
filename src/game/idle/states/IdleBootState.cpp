/*
 * Loads what the idle drive needs and hands the results to the services that run it. Enter creates
 * the road path, reads the current project and gathers four loads, for the car, the road parts,
 * the HUD buttons and the traffic. Each load awaits a factory and then passes its result on. Three
 * of them share the path, so it exists before the first is created. Control moves to the set-up
 * state only when WhenAll returns without an exception.
 */
#include "game/idle/states/IdleBootState.h"

#include <unordered_set>

#include "common/data/configs/PlayerCarModelExtensions.h"
#include "common/data/progress/IPlayerProgressProvider.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "common/framework/scenes/ILoadingCurtain.h"
#include "engine/async/WhenAll.h"
#include "game/idle/bonuses/IdleStatsBonusHandler.h"
#include "game/idle/factories/IdleGameplayFactory.h"
#include "game/idle/hud/IdleUIController.h"
#include "game/idle/hud/IdleUIFactory.h"
#include "game/idle/player/IdlePlayerCar.h"
#include "game/idle/player/IdlePlayerController.h"
#include "game/idle/road/IdleRoadService.h"
#include "game/idle/states/IdleSetupState.h"
#include "game/idle/states/IdleStateMachine.h"
#include "game/idle/traffic/IdleNPCService.h"
#include "game/shared/details/CarDetailsHolder.h"
#include "game/shared/road/PathHandleService.h"

namespace game::idle {

// The services are kept as plain pointers and are not owned, so they have to outlive this state.
// The path stays null until Enter creates it.
IdleBootState::IdleBootState(IdleStateMachine& stateMachine, IdleStatsBonusHandler& bonusHandler,
                             IdleNPCService& npcService, IdlePlayerController& playerController,
                             IdleUIController& uiController, IdleRoadService& roadService,
                             common::ILoadingCurtain& curtain, common::IPlayerProgressProvider& progress,
                             common::IStaticDataService& staticData, IdleGameplayFactory& factory,
                             IdleUIFactory& uiFactory)
    : _stateMachine(&stateMachine),
      _bonusHandler(&bonusHandler),
      _npcService(&npcService),
      _playerController(&playerController),
      _uiController(&uiController),
      _roadService(&roadService),
      _curtain(&curtain),
      _progress(&progress),
      _staticData(&staticData),
      _factory(&factory),
      _uiFactory(&uiFactory) {}

// Defined here because the header only forward-declares PathHandleService, and destroying the
// unique_ptr that holds it needs the complete type.
IdleBootState::~IdleBootState() = default;

engine::Task<> IdleBootState::Enter(engine::CancellationToken token) {
    _curtain->Show();
    const common::PlayerProjectConfig& project = _progress->GetCurrentProjectConfig();
    const common::IdlePlayerConfig& idle = project.IdleConfig;
    _path = _factory->CreatePathHandler();
    const common::ProjectProgress& progress = _progress->GetCurrentProjectProgress();

    std::vector<engine::Task<>> loads;
    loads.push_back(LoadPlayer(idle.CarTemplate, *_path, project, token));
    loads.push_back(LoadLevel(idle.Level, *_path, project, progress, token));
    loads.push_back(LoadUI(project.Tunings, _staticData->IdleBonuses(), project.Model, token));
    loads.push_back(LoadNPC(idle.NPCS, *_path, token));
    co_await engine::WhenAll(std::move(loads));

    // Set-up uses the road, the car, the traffic and the HUD straight away, so it cannot start
    // beside the loads.
    co_await _stateMachine->Enter<IdleSetupState>(token);
}

engine::Task<> IdleBootState::Exit(engine::CancellationToken) {
    co_return;
}

engine::Task<> IdleBootState::LoadPlayer(engine::TemplateRef carTemplate, shared::PathHandleService& path,
                                         const common::PlayerProjectConfig& project, engine::CancellationToken token) {
    IdlePlayerCar* car = co_await _factory->CreatePlayerCar(std::move(carTemplate), glm::vec3(0), token);
    auto stats = _factory->CreatePlayerAnimationStats(project.Animation);
    // The holder may be null: such a car skips the cache warm-up but still goes to the controller.
    if (shared::CarDetailsHolder* holder = car->DetailsHolder()) holder->WarmUpRendererCache(project.Paint);
    _playerController->Setup(path, *car, std::move(stats));
}

engine::Task<> IdleBootState::LoadLevel(const common::IdleLevelConfig& level, shared::PathHandleService& path,
                                        const common::PlayerProjectConfig& project,
                                        const common::ProjectProgress& progress, engine::CancellationToken token) {
    std::vector<engine::TemplateRef> tracks = co_await _factory->LoadRoadTrackPartsTemplates(level, token);
    // The sectors join the list before it is moved into the road service, which gets it in one
    // piece: the level's own parts first, the sectors after them.
    co_await LoadAndFillPurchasedSectors(tracks, project, progress, token);
    _roadService->SetRoads(std::move(tracks), path);
}

engine::Task<> IdleBootState::LoadAndFillPurchasedSectors(std::vector<engine::TemplateRef>& tracks,
                                                          const common::PlayerProjectConfig& project,
                                                          const common::ProjectProgress& progress,
                                                          engine::CancellationToken token) {
    // The ids already bought, which are the ones to leave out; a repeated id changes nothing. With
    // idle sectors 1, 2 and 3 in the project and 2 bought, the templates of 1 and 3 are appended.
    std::unordered_set<std::int32_t> purchased;
    for (const common::SectorProgress& sector : progress.SectorProgresses) purchased.insert(sector.Id);
    for (const common::PurchasableSector& sector : project.PurchasableSectors) {
        if (sector.Type != common::SectorType::Idle || purchased.contains(sector.Id())) continue;
        // Awaited one by one, so the list order holds however long each template takes.
        tracks.push_back(co_await _factory->LoadPurchasableSectorTemplate(sector, token));
    }
}

engine::Task<> IdleBootState::LoadUI(std::vector<common::TuningConfig> tunings, const common::IdleBonusConfig* bonuses,
                                     common::PlayerCarModel model, engine::CancellationToken token) {
    auto tuningButtons = co_await _uiFactory->CreateTuningButtons(std::move(tunings), token);
    // A null config is a valid case: a default one takes its place, so the buttons and the bonus
    // handler are still set up. The copy lives in this coroutine and is read again after the next
    // wait.
    const common::IdleBonusConfig config = bonuses ? *bonuses : common::IdleBonusConfig{};
    auto bonusButtons = co_await _uiFactory->CreateBonusButtons(config, token);
    // Before the bonuses, so that the HUD hears each of them become ready.
    _uiController->Setup(std::move(tuningButtons), std::move(bonusButtons),
                         common::PlayerCarModelExtensions::ToProjectName(model));
    _bonusHandler->Setup(config.Bonuses);
}

engine::Task<> IdleBootState::LoadNPC(std::vector<common::NPCProjectConfig> npcs, shared::PathHandleService& path,
                                      engine::CancellationToken token) {
    std::vector<shared::NPCSpawnData> datas = co_await _factory->LoadNPCsTemplates(std::move(npcs), token);
    // One list serves both services. It is passed here without a move, so it is still there for
    // the traffic service.
    _roadService->SetTraffic(datas);
    _npcService->Setup(path, datas);
}

}  // namespace game::idle
