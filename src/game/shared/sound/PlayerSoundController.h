// The player's car sounds (the engine, fire, overheat and exhaust-bark loops) and the game's reward one-shots.
#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/TweenHandle.h"
#include "engine/audio/SoundInstance.h"
#include "engine/core/Lifetime.h"
#include "engine/inject/Deps.h"
#include "engine/inject/LifecycleHooks.h"

namespace common {
class IStaticDataService;
struct PlayerSoundConfig;
}  // namespace common
namespace engine {
class Node;
}

namespace game::shared {

/// One for the whole run. The idle and race player controllers call Setup when their car is made, await
/// StartSoundPlay when it starts moving, drive the loops' parameters every step and dispose the sounds when they go;
/// the garage calls Setup for every car it shows. Events and parameter names come from "Player Sounds Config", read
/// at Setup. Before Setup, and after DisposeAllSounds, the loops are invalid handles on which every call does
/// nothing. Main thread only.
class PlayerSoundController final : public engine::IDisposable {
public:
    using Inject = engine::Deps<common::IStaticDataService&>;

    /// Played before the player's car in its priority, 0 the most important.
    static constexpr int LoopPriority = 0;
    /// Volume units a second by which the bark fades in while barking, and out when not.
    static constexpr float BarkFadeIn = 2;
    static constexpr float BarkFadeOut = 4;
    /// The engine's fade when the race ends: its length, and the volume a broken car keeps idling at.
    static constexpr float EngineFadeSeconds = 2;
    static constexpr float BrokenEngineVolume = 0.2f;

    explicit PlayerSoundController(common::IStaticDataService& staticData);
    PlayerSoundController(const PlayerSoundController&) = delete;
    PlayerSoundController& operator=(const PlayerSoundController&) = delete;
    ~PlayerSoundController() override;

    /// Reads the config and makes the engine, fire, overheat and bark loops, not started, at their configured
    /// volumes. The loops of an earlier Setup are stopped and released first, and the engine's fade with them.
    void Setup();
    /// Starts the fire, bark, engine and overheat loops and completes once none of them is starting any more, which
    /// takes a frame at least, and longer while a sound's data is still loading. DisposeAllSounds ends it cancelled.
    engine::Task<> StartSoundPlay();

    /// Each sets its loop's parameter at once, passing over the parameter's seek speed; nothing when the config
    /// names no parameter for it.
    void UpdateEngineSound(float engineForce);
    void UpdateOverheatSound(float overheatT);
    void UpdateFireSound(float fireForce);
    /// One step of the bark: while barking its volume rises by BarkFadeIn a second, up to the configured volume,
    /// and its parameter moves to `barkT` at the parameter's seek speed; otherwise the volume falls by BarkFadeOut a
    /// second, down to 0. Nothing when the config names no bark parameter.
    void UpdateBarkingSound(float barkT, float timeDelta, bool isBarking);
    /// Fades the engine over EngineFadeSeconds, easing in and out, from its volume now to BrokenEngineVolume when
    /// `isBroken`, else to silence; its parameter falls from 1 to 0 as the fade goes. It replaces a fade under way.
    void StopEngineSound(bool isBroken);
    /// Sets the engine's parameter at once, whether or not the config names one.
    void SetEngineForce(float t);

    /// Stops the fade where it is, cancels the starts under way, and stops and releases the four loops. Setup must
    /// come again before they are used. Harmless twice.
    void DisposeAllSounds();
    void Dispose() override;

    // One-shots, fire and forget. An attached one follows `target` while it lives. An event that the config leaves
    // empty plays nothing and is an error in the log.

    void PlayBaseIncomeSound(engine::Node& target);
    void PlayOvertakeIncomeSound(engine::Node& target);
    void PlayDetailChangeSound();
    void PlaySteamOutcomeSound();
    void PlayIdleChestAppearSound();
    void PlayChestOpenSound();
    void PlayRaceWinSound();
    void PlayRaceLoseSound();
    void PlaySideHitSound(engine::Node& target);
    void PlayFrontHitSound(engine::Node& target);
    void PlayCrushHitSound(engine::Node& target);
    void PlayCardAppearSound();

    /// The loops, for the tools and tests that look at them; invalid handles before Setup.
    const engine::SoundInstance& EngineInstance() const { return _engine; }
    const engine::SoundInstance& OverheatInstance() const { return _overheat; }
    const engine::SoundInstance& FireInstance() const { return _fire; }
    const engine::SoundInstance& BarkInstance() const { return _bark; }

private:
    /// Starts `instance`, then looks once a frame until it is no longer starting.
    static engine::Task<> StartAndWait(engine::SoundInstance instance, engine::CancellationToken token);
    /// The config read at Setup; an empty one before.
    const common::PlayerSoundConfig& Config() const;
    void ReleaseInstances();

    common::IStaticDataService* _staticData;
    const common::PlayerSoundConfig* _config = nullptr;  // Lives as long as the static data service.
    engine::SoundInstance _engine;
    engine::SoundInstance _overheat;
    engine::SoundInstance _fire;
    engine::SoundInstance _bark;
    engine::CancellationSource _cts;  // Of the starts under way; a new one after every DisposeAllSounds.
    engine::TweenHandle _tween;       // The engine's fade, while it runs.
    engine::Lifetime _life;           // Owns the loops and the fade; ends first when the service goes.
};

}  // namespace game::shared
