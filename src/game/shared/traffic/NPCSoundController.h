// The sounds of one traffic car: its engine while it is near the listener, the bark and horn of a swerve, and the
// engine's fade at the end of a race.
#pragma once

#include "common/data/configs/NPCProjectConfig.h"
#include "engine/async/TweenHandle.h"
#include "engine/audio/SoundInstance.h"
#include "engine/scene/Handle.h"

namespace engine {
class Node;
}

namespace game::shared {

class EntityCar;

/// A new one for every traffic car. Instances are made through the sound facade, attached to the car's model, with
/// priority `NPCConstants::SoundsPriority`, and belong to the car's node. At most one engine instance exists, and
/// only while the car is within `NPCConstants::EngineSoundDistance` of the listener. Main thread only.
class NPCSoundController final {
public:
    NPCSoundController() = default;
    NPCSoundController(const NPCSoundController&) = delete;
    NPCSoundController& operator=(const NPCSoundController&) = delete;
    ~NPCSoundController() { Dispose(); }

    /// `listener` is the main camera's node; without one the engine never sounds.
    void Construct(const common::NPCSounds& sounds, EntityCar& car, engine::Node* listener);
    /// Starts the engine on coming within range and releases it on leaving it. Once per move step.
    void UpdateDistance();
    /// Sets the engine's parameter at once while the engine plays.
    void SetEngineForce(float t);
    /// Fades the engine to silence over `time` seconds, its parameter falling from 1 to 0 with it.
    void StopEngineSoundSmoothly(float time);
    /// Starts the bark and the horn for `NPCConstants::OffroadDuration` seconds of real time, releasing any that
    /// still sound.
    void HandleOvertakeSounds();
    void DisableOvertakeSounds();
    /// Silences everything; the engine starts again on the next step within range.
    void StopSoundPlay();
    /// Ends the fade and the pending end of the bark, then silences everything. Harmless twice.
    void Dispose();

    bool EnginePlaying() const { return _enginePlaying; }
    const engine::SoundInstance& Engine() const { return _engine; }
    const engine::SoundInstance& Bark() const { return _bark; }
    const engine::SoundInstance& Beep() const { return _beep; }

private:
    engine::Node* SoundTarget() const;

    common::NPCSounds _data;
    engine::SoundInstance _engine;
    engine::SoundInstance _bark;
    engine::SoundInstance _beep;
    engine::TweenHandle _engineStop;
    engine::TweenHandle _overtake;
    engine::Handle<engine::Node> _listener;
    engine::Handle<EntityCar> _carObj;
    bool _enginePlaying = false;
};

}  // namespace game::shared
