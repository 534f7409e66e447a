/*
 * Runs the engine, bark and horn sounds of one car. UpdateDistance alone starts the engine, and
 * its playing flag guards both the start and the parameter changes. Bark and horn are started
 * together and end through a delayed call. The fade and that call both capture this object, so
 * Dispose has to kill them.
 */
#include "game/shared/traffic/NPCSoundController.h"

#include <glm/geometric.hpp>

#include "common/platform/sound/SoundFacade.h"
#include "common/platform/sound/SoundInstanceExtensions.h"
#include "engine/async/Tween.h"
#include "engine/scene/Node.h"
#include "game/shared/cars/EntityCar.h"
#include "game/shared/traffic/NPCConstants.h"

namespace game::shared {

using common::SoundInstanceExtensions;

void NPCSoundController::Construct(const common::NPCSounds& sounds, EntityCar& car, engine::Node* listener) {
    _data = sounds;
    _carObj = &car;
    _listener = listener;
}

// Null only when the car is gone, so callers test the car before dereferencing the result.
engine::Node* NPCSoundController::SoundTarget() const {
    EntityCar* car = _carObj.Get();
    if (!car) return nullptr;
    engine::Node* model = car->Model();
    return model ? model : &car->GetNode();
}

void NPCSoundController::UpdateDistance() {
    const engine::Node* listener = _listener.Get();
    EntityCar* car = _carObj.Get();
    if (!listener || !car) return;
    const float distance = glm::distance(listener->Position(), car->GetNode().Position());
    // The flag keeps later steps in range from starting a second engine. At exactly 40 units the
    // engine starts or keeps playing; at 40.1 it is released.
    if (distance <= NPCConstants::EngineSoundDistance && !_enginePlaying) {
        _engine = common::SoundFacade::CreateInstanceAttached(_data.Engine, *SoundTarget(),
                                                              NPCConstants::SoundsPriority, car->GetNode().Life());
        _engine.Start();
        _enginePlaying = true;
    } else if (distance > NPCConstants::EngineSoundDistance && _enginePlaying) {
        SoundInstanceExtensions::Dispose(_engine);
        _enginePlaying = false;
    }
}

void NPCSoundController::SetEngineForce(float t) {
    if (_enginePlaying) _engine.SetParameter(_data.EngineForceParameterName, t, true);
}

void NPCSoundController::StopEngineSoundSmoothly(float time) {
    // Starts from the current volume, so a second call during a fade goes on from the level
    // reached.
    const float volume = _engine.Volume();
    _engineStop.Kill();
    _engineStop = engine::Tween::Value(volume, 0.0f, time, [this](float value) {
                      _engine.SetVolume(value);
                      // The parameter follows elapsed time, not the eased volume: a quarter of the
                      // way through it is 0.75, while a volume that began at 1 is still about
                      // 0.85.
                      SetEngineForce(1 - _engineStop.ElapsedFraction());
                  }).SetEase(engine::Ease::InOutSine);
    if (EntityCar* car = _carObj.Get()) _engineStop.SetOwner(car->GetNode().Life());
}

void NPCSoundController::HandleOvertakeSounds() {
    EntityCar* car = _carObj.Get();
    if (!car) return;
    // A swerve while the last one still sounds starts afresh rather than leaving those instances behind.
    DisableOvertakeSounds();
    _bark = common::SoundFacade::CreateInstanceAttached(_data.Bark, *SoundTarget(), NPCConstants::SoundsPriority,
                                                        car->GetNode().Life());
    _bark.Start();
    _bark.SetParameter(_data.BarkForceParameterName, 1, true);
    _beep = common::SoundFacade::CreateInstanceAttached(_data.Beep, *SoundTarget(), NPCConstants::SoundsPriority,
                                                        car->GetNode().Life());
    _beep.Start();
    _beep.SetParameter(_data.BeepForceParameterName, 1, true);
    // Without this, a swerve 3 seconds after another would be cut off after 1 second by the
    // earlier call.
    _overtake.Kill();
    _overtake = engine::Tween::DelayedCall(NPCConstants::OffroadDuration, [this] { DisableOvertakeSounds(); })
                    .SetUpdate(engine::TweenClock::Unscaled)
                    .SetOwner(car->GetNode().Life());
}

void NPCSoundController::DisableOvertakeSounds() {
    SoundInstanceExtensions::Dispose(_bark);
    SoundInstanceExtensions::Dispose(_beep);
}

void NPCSoundController::StopSoundPlay() {
    SoundInstanceExtensions::Dispose(_engine);
    SoundInstanceExtensions::Dispose(_beep);
    SoundInstanceExtensions::Dispose(_bark);
    _enginePlaying = false;
}

// The destructor comes here too, so neither callback can run on a destroyed controller.
void NPCSoundController::Dispose() {
    _engineStop.Kill();
    _overtake.Kill();
    StopSoundPlay();
}

}  // namespace game::shared
