// The first state of the Idle scene: behind the curtain it loads, side by side, the player's car, the road, the HUD's
// items and the traffic car types, then hands over to the set-up.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/inject/Deps.h"
#include "game/idle/states/IdleState.h"

namespace common {
class IPlayerProgressProvider;
class ILoadingCurtain;
class IStaticDataService;
class IdleLevelConfig;
class NPCProjectConfig;
class PlayerProjectConfig;
class TuningConfig;
struct IdleBonusConfig;
struct ProjectProgress;
enum class PlayerCarModel;
}  // namespace common

namespace game::shared {
class PathHandleService;
}  // namespace game::shared

namespace game::idle {

class IdleGameplayFactory;
class IdleNPCService;
class IdleRoadService;
class IdlePlayerController;
class IdleStateMachine;
class IdleStatsBonusHandler;
class IdleUIController;
class IdleUIFactory;

/// Its entry completes when the loop's entry has: a failure of any load, or later, fails it. It owns the main road
/// path, which the car, the road and the traffic share for the life of the scene.
class IdleBootState final : public IdleState {
public:
    using Inject =
        engine::Deps<IdleStateMachine&, IdleStatsBonusHandler&, IdleNPCService&, IdlePlayerController&,
                     IdleUIController&, IdleRoadService&, common::ILoadingCurtain&, common::IPlayerProgressProvider&,
                     common::IStaticDataService&, IdleGameplayFactory&, IdleUIFactory&>;

    IdleBootState(IdleStateMachine& stateMachine, IdleStatsBonusHandler& bonusHandler, IdleNPCService& npcService,
                  IdlePlayerController& playerController, IdleUIController& uiController, IdleRoadService& roadService,
                  common::ILoadingCurtain& curtain, common::IPlayerProgressProvider& progress,
                  common::IStaticDataService& staticData, IdleGameplayFactory& factory, IdleUIFactory& uiFactory);
    ~IdleBootState() override;

    engine::Task<> Enter(engine::CancellationToken token) override;
    /// Nothing to undo.
    engine::Task<> Exit(engine::CancellationToken token) override;

    shared::PathHandleService* Path() const { return _path.get(); }

private:
    engine::Task<> LoadPlayer(engine::TemplateRef carTemplate, shared::PathHandleService& path,
                              const common::PlayerProjectConfig& project, engine::CancellationToken token);
    engine::Task<> LoadLevel(const common::IdleLevelConfig& level, shared::PathHandleService& path,
                             const common::PlayerProjectConfig& project, const common::ProjectProgress& progress,
                             engine::CancellationToken token);
    /// Appends the project's idle sectors not yet bought, in list order.
    engine::Task<> LoadAndFillPurchasedSectors(std::vector<engine::TemplateRef>& tracks,
                                               const common::PlayerProjectConfig& project,
                                               const common::ProjectProgress& progress,
                                               engine::CancellationToken token);
    engine::Task<> LoadUI(std::vector<common::TuningConfig> tunings, const common::IdleBonusConfig* bonuses,
                          common::PlayerCarModel model, engine::CancellationToken token);
    engine::Task<> LoadNPC(std::vector<common::NPCProjectConfig> npcs, shared::PathHandleService& path,
                           engine::CancellationToken token);

    IdleStateMachine* _stateMachine;
    IdleStatsBonusHandler* _bonusHandler;
    IdleNPCService* _npcService;
    IdlePlayerController* _playerController;
    IdleUIController* _uiController;
    IdleRoadService* _roadService;
    common::ILoadingCurtain* _curtain;
    common::IPlayerProgressProvider* _progress;
    common::IStaticDataService* _staticData;
    IdleGameplayFactory* _factory;
    IdleUIFactory* _uiFactory;
    std::unique_ptr<shared::PathHandleService> _path;
};

}  // namespace game::idle
