// The game's one way to its sound: one-shots at the origin or following a node, and instances that callers keep.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/SoundInstance.h"

namespace engine {
class Lifetime;
class Node;
class SoundSystem;
}  // namespace engine

namespace common {

struct PlayerSoundData;

/// Plays through the current world's SoundSystem; without one it plays nothing and makes only invalid instances.
/// Events are addressed by path (SoundConstants). A one-shot belongs to the active scene, or an attached one to its
/// node's scene, and stops when that unloads. What it plays and makes is not logged. Main thread only.
class SoundFacade final {
public:
    SoundFacade() = delete;

    /// The menu click, once at the origin.
    static void PlayButtonClick();
    /// Once at the origin. An empty `sound` plays nothing and is an error in the log.
    static void PlayOneShot(std::string_view sound);
    /// Once, following `target` while it lives, then staying where it was last. An empty `sound` plays nothing and
    /// is an error in the log.
    static void PlayOneShotAttached(std::string_view sound, engine::Node& target);
    /// Plays `data.Sound` as above; `data.Volume` is not applied.
    static void PlayOneShotAttached(const PlayerSoundData& data, engine::Node& target);

    /// An instance of `data.Sound` with `priority` (0 the most important, 256 the least) and `data.Volume`, not
    /// started; it ends with `owner`. An empty `data.Sound` gives the invalid handle, without a word.
    static engine::SoundInstance CreateInstance(const PlayerSoundData& data, std::int32_t priority,
                                                engine::Lifetime& owner);
    /// As CreateInstance, then placed where `target` is every frame while `target` lives.
    static engine::SoundInstance CreateInstanceAttached(const PlayerSoundData& data, engine::Node& target,
                                                        std::int32_t priority, engine::Lifetime& owner);
    /// An instance of `data.Sound`, started, at `data.Volume`. An empty `data.Sound` is an error in the log and gives
    /// the invalid handle.
    static engine::SoundInstance CreateAndPlay(const PlayerSoundData& data, engine::Lifetime& owner);

    /// True once `bank` has loaded, and always while the sound runs silent: what the start-up polls.
    static bool IsBankLoaded(std::string_view bank);
    /// The current world's sound system; null when there is no world or it has none.
    static engine::SoundSystem* System();
};

}  // namespace common
