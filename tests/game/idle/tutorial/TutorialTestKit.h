// What the idle tutorial tests share: one launch of the idle scene over the shipped car project and the shipped HUDs,
// with small stand-ins for the HUD's logic, the chests, the car and the finger; the saved game that outlives a
// launch, as a quit or a kill leaves it; and a new player who does only what the screen shows.
#pragma once

#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/data/configs/ConfigsAddresses.h"
#include "common/data/progress/GarageTutorialHelper.h"
#include "common/data/progress/TutorialStageProvider.h"
#include "common/framework/input/IInputService.h"
#include "common/platform/PlatformTestKit.h"
#include "common/platform/ads/ADSService.h"
#include "common/platform/ads/LocalAdsMediation.h"
#include "common/platform/prefs/PreferencesService.h"
#include "engine/ScratchFolder.h"
#include "engine/async/Subject.h"
#include "engine/device/Platform.h"
#include "engine/device/Preferences.h"
#include "engine/device/TouchScreen.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "game/idle/hud/IdleHudTestKit.h"
#include "game/idle/tutorial/IIdleTutorialCar.h"
#include "game/idle/tutorial/IIdleTutorialChests.h"
#include "game/idle/tutorial/IIdleTutorialHud.h"
#include "game/idle/tutorial/IdleTutorialService.h"
#include "game/idle/tutorial/IdleTutorialUIService.h"
#include "game/shared/EconomyTestKit.h"
#include "game/shared/currencies/ResourceService.h"
#include "game/shared/hud/MainUI.h"
#include "game/shared/hud/MainUIController.h"
#include "game/shared/purchases/PurchaseService.h"
#include "game/shared/racing/RacingDataService.h"
#include "game/shared/signals/IdleTuningOpenedSignal.h"
#include "game/shared/stats/PlayerStatsHandler.h"

namespace game::idle::testing {

using common::TutorialStage;

/// The shipped "Player Projects Config", so that prices, the chest's detail and the first race are the game's own.
inline std::string ShippedProjects() {
    std::ifstream file(MILEPOST_ASSETS_DIR "/configs/Player Projects Config.json", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The finger on the road, raising touches only while input is switched on.
class FingerStandIn final : public common::IInputService {
public:
    bool Enabled = true;
    bool Down = false;

    void Press() {
        if (!Enabled || Down) return;
        Down = true;
        _start.OnNext();
    }
    void Release() {
        if (!Down) return;
        Down = false;
        _end.OnNext();
    }

    const engine::Subject<common::CustomTouchPhase>& OnDifferentTouchState() const override { return _phases; }
    const engine::Subject<>& OnTouchStart() const override { return _start; }
    const engine::Subject<>& OnTouchHold() const override { return _hold; }
    const engine::Subject<>& OnTouchEnd() const override { return _end; }
    glm::vec2 GetWorldTouchPosition() override { return {}; }
    glm::vec3 GetScreenTouchPosition() override { return {}; }
    void Enable(bool enabled) override { Enabled = enabled; }
    bool IsPointerOverUI() override { return false; }
    void SetRenderCamera(engine::Handle<engine::Camera>) override {}
    void ForciblyEndInput() override { Release(); }
    float GetHorizontalInput() override { return 0; }
    float GetVerticalInput() override { return 0; }
    void Tick(float) override {}

private:
    engine::Subject<common::CustomTouchPhase> _phases;
    engine::Subject<> _start, _hold, _end;
};

/// The car: counts the falls back to cruising, and earns for distance only while income is on.
struct CarStandIn final : IIdleTutorialCar {
    int Stops = 0;
    bool Income = true;
    void StopAcceleration() override { ++Stops; }
    void EnableIncomeAdd(bool enable) override { Income = enable; }
};

/// The distance chests as the tutorial meets them: the next chest is read when the loop sets them up; a chosen box
/// grants its loot and saves, as the loot box service does. The first chest, the only one with the tutorial detail,
/// is counted once claimed, and saved then; any other as it is offered, saved with the next save.
class ChestsStandIn final : public IIdleTutorialChests {
public:
    ChestsStandIn(common::IPlayerProgressProvider& progress, engine::SignalBus& bus)
        : _progress(&progress), _bus(&bus) {}

    std::set<std::string, std::less<>> Reasons;
    std::vector<int> Offered;  ///< The chest index of every offer.
    bool OfferOpen = false;
    bool BoxShown = false;

    void Setup() { _next = Count(); }
    /// A box of the open offer chosen; its loot granted and saved.
    void Choose() {
        OfferOpen = false;
        BoxShown = true;
        _bus->Fire(_opened);
        const auto& owned = _progress->GetCurrentDetailProgress();
        const bool had = std::ranges::any_of(
            owned, [](const common::DetailProgress& d) { return d.Id == IdleTutorialService::TutorialDetailId; });
        if (Offered.back() == 0 && !had) {
            _progress->SaveDetailForCurrentProject(IdleTutorialService::TutorialDetailId, false);
            _bus->Fire(_unlocked.Refresh(IdleTutorialService::TutorialDetailId, true));
        }
        _progress->SaveProgress();
        _chestOpened.OnNext();
    }
    /// The rewards claimed: the next chest becomes the target.
    void Claim() {
        BoxShown = false;
        if (Offered.back() == 0) {
            ++Count();
            _progress->SaveProgress();
        }
        _next = Count();
        _bus->Fire(_closed);
    }

    engine::Stream<engine::Unit> ChestOpened() const override { return _chestOpened.AsStream(); }
    void AddBlockReason(std::string_view reason) override { Reasons.emplace(reason); }
    void RemoveBlockReason(std::string_view reason) override { Reasons.erase(std::string(reason)); }
    void OpenNextChestForcibly() override {
        if (OfferOpen) return;
        Offered.push_back(_next);
        OfferOpen = true;
        if (_next != 0) ++Count();
    }

private:
    std::int32_t& Count() { return _progress->GetCurrentIdleProgress().ChestOpenedCount; }

    common::IPlayerProgressProvider* _progress;
    engine::SignalBus* _bus;
    int _next = 0;
    engine::Subject<> _chestOpened;
    shared::BoxOpenedSignal _opened;
    shared::BoxClosedSignal _closed;
    shared::DetailUnlockedSignal _unlocked;
};

/// The idle HUD's logic as far as the tutorial depends on it, shaped as the game's: its click streams are the HUD
/// view's own (the tuning items' one exists only once the view is set up), and `Setup` acts on each click (buys,
/// opens and closes the panel, leaves the scene).
class HudStandIn final : public IIdleTutorialHud {
public:
    enum class Left { None, Garage, Race };

    HudStandIn(IdleGameUI& ui, shared::PurchaseService& purchases, shared::RacingDataService& racing,
               common::IPlayerProgressProvider& progress, engine::SignalBus& bus)
        : _ui(&ui), _purchases(&purchases), _racing(&racing), _progress(&progress), _bus(&bus) {}

    Left LeftFor = Left::None;
    /// The stamina level each time the tutorial switched the HUD's touches off.
    std::vector<int> StaminaLevelsAtRaycastOff;

    void Setup() {
        _clicks.Add(_ui->PowerUpgradeClick().Subscribe([this] {
            if (_purchases->RequestPurchasePower()) _racing->UpdateRating();
        }));
        _clicks.Add(_ui->StaminaUpgradeClick().Subscribe([this] { _purchases->RequestPurchaseStamina(); }));
        _clicks.Add(_ui->IncomeUpgradeClick().Subscribe([this] { _purchases->RequestPurchaseIncome(); }));
        _clicks.Add(_ui->GarageOpenButtonClick().Subscribe([this] { LeftFor = Left::Garage; }));
        _clicks.Add(_ui->RaceOpenButtonClick().Subscribe([this] {
            if (_racing->IsEnoughRating()) LeftFor = Left::Race;
        }));
        _clicks.Add(_ui->TuningOpenButtonClick().Subscribe([this] { ShowTuning(true); }));
        _clicks.Add(_ui->TuningBackButtonClick().Subscribe([this] { ShowTuning(false); }));
        _clicks.Add(_ui->TuningOfCategorySelected().Subscribe([this](common::DetailCategory category) {
            const auto& owned = _progress->GetCurrentTuningProgress();
            if (std::ranges::none_of(owned, [&](const common::TuningProgress& t) { return t.Type == category; }))
                if (_purchases->RequestPurchaseTuning(category)) _racing->UpdateRating();
        }));
        ShowTuning(false);
    }
    bool TuningOpen() const { return _isTuningOpen; }

    engine::Stream<engine::Unit> StatUpdateClicked() const override {
        return engine::Stream<engine::Unit>::Merge(
            {_ui->PowerUpgradeClick(), _ui->StaminaUpgradeClick(), _ui->IncomeUpgradeClick()});
    }
    engine::Stream<engine::Unit> TuningButtonClicked() const override { return _ui->TuningOpenButtonClick(); }
    engine::Stream<engine::Unit> TuningBackButtonClicked() const override { return _ui->TuningBackButtonClick(); }
    engine::Stream<engine::Unit> GarageButtonClick() const override { return _ui->GarageOpenButtonClick(); }
    engine::Stream<engine::Unit> RaceButtonClick() const override { return _ui->RaceOpenButtonClick(); }
    engine::Stream<common::DetailCategory> TuningSelected() const override { return _ui->TuningOfCategorySelected(); }
    void EnableUIRaycast(bool enable) override {
        if (!enable) StaminaLevelsAtRaycastOff.push_back(_progress->GetCurrentUpgradeProgress().StaminaLevel);
        _ui->EnableRaycastsNTuningAlpha(enable);
    }

private:
    void ShowTuning(bool show) {
        _isTuningOpen = show;
        _ui->ShowTuningView(show);
        _bus->Fire(_opened.Refresh(show));
    }

    IdleGameUI* _ui;
    shared::PurchaseService* _purchases;
    shared::RacingDataService* _racing;
    common::IPlayerProgressProvider* _progress;
    engine::SignalBus* _bus;
    engine::CompositeSubscription _clicks;
    shared::IdleTuningOpenedSignal _opened;
    bool _isTuningOpen = false;
};

/// What outlives a launch: the preferences folder and the progress as last written.
struct SavedGame {
    std::unique_ptr<engine::testing::ScratchFolder> Folder = std::make_unique<engine::testing::ScratchFolder>();
    std::optional<common::PlayerProgress> Progress;  ///< None: a new game.
};

/// One launch of the idle scene, in the order the game starts it: the services initialise (the tutorial before the
/// HUD's set-up), the HUD is set up, then the loop sets the chests up and applies the stored stage.
class Launch {
public:
    explicit Launch(SavedGame& saved) : _saved(&saved), store(saved.Folder->Path()) {
        engine::UiSystem::Of(world).SetScreenSize({540, 960});
        engine::EventSystem::Of(world);
        if (saved.Progress) progress.Progress = *saved.Progress;
        racing.RefreshCarRating();
        main.Initialize();
        common::testing::Complete(world, assets.InitializeAsync());
        world.RunFrame(1.0 / 60);  // The HUD's buttons have their rects.
        tutorial.Initialize();
        overlay.Initialize();
        // The HUD's set-up, once its items are made.
        const auto projects =
            engine::Catalogue::Of(world).Load<common::PlayerCarProjectsConfig>("Player Projects Config");
        const auto bonuses = engine::Catalogue::Of(world).Load<common::IdleBonusConfig>("Idle Bonus Config");
        ui.Setup(common::testing::Complete(world, items.CreateTuningButtons(projects->Projects.front().Tunings)),
                 common::testing::Complete(world, items.CreateBonusButtons(*bonuses)));
        hudLogic.Setup();
        world.RunFrame(1.0 / 60);
        chests.Setup();
        tutorial.ProcessCurrentState();
    }
    ~Launch() {
        tutorial.Dispose();
        main.Dispose();
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    TutorialStage Stage() const { return common::TutorialStageProvider::GetCurrentStage(store); }
    void Run(double seconds) {
        for (; seconds > 1e-9; seconds -= Frame) world.RunFrame(Frame);
    }
    /// The player quits: everything in memory is written.
    void Quit() { _saved->Progress = progress.Progress; }
    /// The process is killed: the preferences as last flushed, the progress as last saved.
    void Kill() {
        auto copy = std::make_unique<engine::testing::ScratchFolder>();
        for (const auto& file : std::filesystem::directory_iterator(_saved->Folder->Path()))
            if (file.path().extension() != ".sqlite-shm")
                std::filesystem::copy(file.path(), copy->Path() / file.path().filename());
        _abandoned = std::move(_saved->Folder);  // What this launch closes and flushes is never read again.
        _saved->Folder = std::move(copy);
        _saved->Progress = _lastSaved;
    }
    /// Called after anything that may have saved the progress, as a kill would find it.
    void NoteSaves() {
        if (progress.Saves == _saves) return;
        _saves = progress.Saves;
        _lastSaved = progress.Progress;
    }
    /// The control the tutorial lifted above its fade, or null.
    engine::Node* Lifted() const {
        engine::Node& root = *mainView.TutorialRoot;
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (&root.Child(i) != &mainView.TutorialFinger->GetNode()) return &root.Child(i);
        return nullptr;
    }
    bool HintShown() const { return ui.TapNHoldHint()->Alpha > 0.5f; }
    /// Presses `node` as a finger would, at its centre; false when a touch there would not reach it.
    bool Tap(const engine::Node& node) {
        world.RunFrame(Frame);
        if (!engine::UiQuery::Reachable(world, node)) return false;
        const std::optional<glm::vec2> centre = engine::UiQuery::CenterOf(node);
        engine::TouchScreen::Of(world).Press(1, *centre);
        world.RunFrame(Frame);
        engine::TouchScreen::Of(world).Release(1);
        world.RunFrame(Frame);
        return true;
    }

    static constexpr double Frame = 1.0 / 30;

private:
    SavedGame* _saved;
    std::unique_ptr<engine::testing::ScratchFolder> _abandoned;

public:
    // The saved data's services come first: the HUD's counters follow the balances made from the store.
    std::unique_ptr<engine::SignalBus> bus = Bus();
    shared::testing::TestData data{ShippedProjects()};
    shared::testing::FakeProgress progress{data.Data()};
    engine::Preferences store;
    common::PreferencesService preferences{store};
    shared::ResourceService resources{preferences, *bus};
    shared::testing::RecordedAnalytics reports;
    common::testing::AnalyticsRecorder analytics;
    shared::PlayerStatsHandler stats{progress, reports};
    shared::RacingDataService racing{stats, progress, preferences, reports};

    engine::World world;
    shared::MainUI& mainView = BuildHuds(world);
    shared::MainUIController main{mainView, *bus};
    IdleGameUI& ui =
        *engine::TemplateLibrary::Of(world).Instantiate("Idle UI", world.Active()).GetComponent<IdleGameUI>();
    common::AssetProvider assets{engine::Catalogue::Of(world)};
    IdleUIFactory items{assets, ui};
    IdleTutorialUIService overlay{ui, main};
    common::testing::FakeWindows windows;
    shared::PurchaseService purchases{progress, resources, stats, windows};
    common::testing::FakeHud adsHud;
    common::LocalAdsMediation mediation{engine::Platform::Of(world)};
    common::ADSService ads{adsHud, windows, mediation};

    FingerStandIn finger;
    CarStandIn car;
    ChestsStandIn chests{progress, *bus};
    HudStandIn hudLogic{ui, purchases, racing, progress, *bus};
    IdleTutorialService tutorial{overlay, stats,  finger,   ads,  car,         progress,
                                 racing,  chests, hudLogic, *bus, preferences, resources};

private:
    static std::unique_ptr<engine::SignalBus> Bus() {
        auto bus = shared::testing::HudBus();
        bus->DeclareSignal<shared::ResourcesChangedSignal>(engine::NoSubscribers::Allow);
        bus->DeclareSignal<shared::BoxOpenedSignal>(engine::NoSubscribers::Allow);
        bus->DeclareSignal<shared::BoxClosedSignal>(engine::NoSubscribers::Allow);
        bus->DeclareSignal<shared::DetailUnlockedSignal>(engine::NoSubscribers::Allow);
        bus->DeclareSignal<shared::IdleTuningOpenedSignal>(engine::NoSubscribers::Allow);
        return bus;
    }

    std::optional<common::PlayerProgress> _lastSaved;
    int _saves = 0;
};

/// A new player who does only what the screen shows: holds the screen while the hint asks, taps what is lifted above
/// the fade, chooses and claims an offered chest, closes the tuning panel when nothing in it is shown, and otherwise
/// drives, earning while the car pays for distance.
class NewPlayer {
public:
    enum class Act { Drove, Held, Tapped, Chose, Claimed, ClosedPanel, Stuck };
    BOOST_DESCRIBE_NESTED_ENUM(Act, Drove, Held, Tapped, Chose, Claimed, ClosedPanel, Stuck)

    static constexpr int DollarsPerDrive = 25;
    /// Long enough for a fade to settle.
    static constexpr double LookSeconds = 0.6;

    explicit NewPlayer(Launch& launch) : _game(&launch) {}

    Act Next() {
        const Act act = Do();
        _game->Run(LookSeconds);
        _game->NoteSaves();
        return act;
    }

private:
    Act Do() {
        Launch& game = *_game;
        if (game.chests.OfferOpen) {
            game.chests.Choose();
            return Act::Chose;
        }
        if (game.chests.BoxShown) {
            game.chests.Claim();
            return Act::Claimed;
        }
        if (game.HintShown()) {
            game.finger.Press();
            game.Run(IdleTutorialService::HoldSeconds + 0.2);
            game.finger.Release();
            return Act::Held;
        }
        if (engine::Node* lifted = game.Lifted()) return game.Tap(*lifted) ? Act::Tapped : Act::Stuck;
        if (game.hudLogic.TuningOpen()) {
            engine::Node* back = game.ui.TuningPanel()->GetNode().Find("Header/TuningBackButton");
            return back && game.Tap(*back) ? Act::ClosedPanel : Act::Stuck;
        }
        if (game.car.Income) game.resources.AddDollars(DollarsPerDrive);
        return Act::Drove;
    }

    Launch* _game;
};

}  // namespace game::idle::testing
