/*
 * Makes four looping sounds from the config, drives their parameters and volumes, and plays the
 * configured one-shots. Setup creates the loops, StartSoundPlay starts them, and the Update
 * methods then work on those same handles until DisposeAllSounds releases them. The engine's fade
 * writes to the engine loop from a tween callback, so Setup and DisposeAllSounds both kill it
 * before they touch the handles. The one-shots use none of the loops, just the config that Setup
 * read.
 */
#include "game/shared/sound/PlayerSoundController.h"

#include <algorithm>
#include <vector>

#include "common/data/configs/PlayerSoundConfig.h"
#include "common/data/staticdata/IStaticDataService.h"
#include "common/platform/sound/SoundFacade.h"
#include "common/platform/sound/SoundInstanceExtensions.h"
#include "engine/async/Tween.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"

namespace game::shared {

using common::SoundFacade;

PlayerSoundController::PlayerSoundController(common::IStaticDataService& staticData) : _staticData(&staticData) {}

PlayerSoundController::~PlayerSoundController() {
    Dispose();
}

// While `_config` is null a static default-built config stands in, so callers read names and
// events without a null check. It lives until the program ends, so the returned reference doesn't
// dangle.
const common::PlayerSoundConfig& PlayerSoundController::Config() const {
    static const common::PlayerSoundConfig none;
    return _config ? *_config : none;
}

void PlayerSoundController::Setup() {
    // The garage sets up every car it shows and never disposes; the loops it replaces would play on unheard.
    _tween.Kill();
    ReleaseInstances();
    _config = _staticData->SoundConfig();
    const common::PlayerSoundConfig& config = Config();
    _engine = SoundFacade::CreateInstance(config.Engine, LoopPriority, _life);
    _fire = SoundFacade::CreateInstance(config.FiringCar, LoopPriority, _life);
    _overheat = SoundFacade::CreateInstance(config.OverheatSound, LoopPriority, _life);
    _bark = SoundFacade::CreateInstance(config.Bark, LoopPriority, _life);
}

// The handle and token are taken by value, so the coroutine keeps its own copies across frames.
// Any state other than Starting ends the wait, not just a playing one.
engine::Task<> PlayerSoundController::StartAndWait(engine::SoundInstance instance, engine::CancellationToken token) {
    instance.Start();
    do {
        co_await engine::NextFrame(token);
    } while (instance.State() == engine::PlaybackState::Starting);
}

engine::Task<> PlayerSoundController::StartSoundPlay() {
    std::vector<engine::Task<>> waits;
    for (const engine::SoundInstance& instance : {_fire, _bark, _engine, _overheat})
        waits.push_back(StartAndWait(instance, _cts.Token()));
    co_await engine::WhenAll(std::move(waits));
}

void PlayerSoundController::UpdateEngineSound(float engineForce) {
    const std::string& name = Config().EngineForceParameterName;
    if (!name.empty()) _engine.SetParameter(name, engineForce, true);
}

void PlayerSoundController::UpdateOverheatSound(float overheatT) {
    const std::string& name = Config().OverheatForceParameterName;
    if (!name.empty()) _overheat.SetParameter(name, overheatT, true);
}

void PlayerSoundController::UpdateFireSound(float fireForce) {
    const std::string& name = Config().FiringCarParameterName;
    if (!name.empty()) _fire.SetParameter(name, fireForce, true);
}

void PlayerSoundController::UpdateBarkingSound(float barkT, float timeDelta, bool isBarking) {
    const common::PlayerSoundConfig& config = Config();
    if (config.BarkForceParameterName.empty()) return;
    // The volume is read back from the loop, so it is the fade's only state and a change of
    // direction carries on from where it stands. With steps of 0.1 s, barking takes 0.5 to 0.7,
    // and the next quiet step takes it to 0.3.
    float volume = _bark.Volume();
    if (isBarking) {
        volume += BarkFadeIn * timeDelta;
        // Set only while barking, so the fading tail keeps the last target it was given.
        _bark.SetParameter(config.BarkForceParameterName, barkT);
    } else {
        volume -= BarkFadeOut * timeDelta;
    }
    // std::clamp needs an upper bound no lower than the lower one, so a negative configured volume
    // is raised to 0 first.
    _bark.SetVolume(std::clamp(volume, 0.0f, std::max(config.Bark.Volume, 0.0f)));
}

void PlayerSoundController::StopEngineSound(bool isBroken) {
    // The old fade must stop before the volume is read, so that the new one starts from a settled
    // value and is the only one writing.
    _tween.Kill();
    const float from = _engine.Volume();
    const float to = isBroken ? BrokenEngineVolume : 0.0f;
    _tween = engine::Tween::Value(from, to, EngineFadeSeconds,
                                  [this](float volume) {
                                      _engine.SetVolume(volume);
                                      // The parameter follows the fade's elapsed fraction, not its
                                      // volume: at fraction 0.25 it is 0.75, even for a broken car
                                      // whose volume stops at 0.2.
                                      SetEngineForce(1 - _tween.ElapsedFraction());
                                  })
                 .SetEase(engine::Ease::InOutSine)
                 .SetOwner(_life);
}

void PlayerSoundController::SetEngineForce(float t) {
    _engine.SetParameter(Config().EngineForceParameterName, t, true);
}

void PlayerSoundController::ReleaseInstances() {
    common::SoundInstanceExtensions::Dispose(_engine);
    common::SoundInstanceExtensions::Dispose(_fire);
    common::SoundInstanceExtensions::Dispose(_bark);
    common::SoundInstanceExtensions::Dispose(_overheat);
}

// The fade and the waiting starts end before the handles they use are released. `_config` stays
// set, so one-shots still find their events afterwards.
void PlayerSoundController::DisposeAllSounds() {
    _tween.Kill();
    _cts.Reset();
    ReleaseInstances();
}

void PlayerSoundController::Dispose() {
    DisposeAllSounds();
}

// Like the other one-shots, it looks its event up at the moment of the call, and so gets the
// default config's event before Setup.
void PlayerSoundController::PlayBaseIncomeSound(engine::Node& target) {
    SoundFacade::PlayOneShotAttached(Config().IncomeBase, target);
}

void PlayerSoundController::PlayOvertakeIncomeSound(engine::Node& target) {
    SoundFacade::PlayOneShotAttached(Config().IncomeOvertake, target);
}

void PlayerSoundController::PlayDetailChangeSound() {
    SoundFacade::PlayOneShot(Config().DetailChange);
}

void PlayerSoundController::PlaySteamOutcomeSound() {
    SoundFacade::PlayOneShot(Config().SteamOutcome);
}

void PlayerSoundController::PlayIdleChestAppearSound() {
    SoundFacade::PlayOneShot(Config().ChestAppear);
}

void PlayerSoundController::PlayChestOpenSound() {
    SoundFacade::PlayOneShot(Config().ChestOpen);
}

void PlayerSoundController::PlayRaceWinSound() {
    SoundFacade::PlayOneShot(Config().RaceWin);
}

void PlayerSoundController::PlayRaceLoseSound() {
    SoundFacade::PlayOneShot(Config().RaceLose);
}

void PlayerSoundController::PlaySideHitSound(engine::Node& target) {
    SoundFacade::PlayOneShotAttached(Config().SideHit, target);
}

void PlayerSoundController::PlayFrontHitSound(engine::Node& target) {
    SoundFacade::PlayOneShotAttached(Config().FrontHit, target);
}

void PlayerSoundController::PlayCrushHitSound(engine::Node& target) {
    SoundFacade::PlayOneShotAttached(Config().CrushHit, target);
}

void PlayerSoundController::PlayCardAppearSound() {
    SoundFacade::PlayOneShot(Config().CardAppearInLootBox);
}

}  // namespace game::shared
