// One 3D chest of the chest display with the effects around it: a ring, a glow and a flare behind it, rays, small
// stars and the rays that burst out as it opens, coloured by the rarest detail won.
#pragma once

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/async/TweenHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace common {
struct LootBoxResources;
struct LootRarityData;
}  // namespace common

namespace engine {
class MeshRenderer;
class Node;
class ParticleSystem;
}  // namespace engine

namespace game::shared {

/// On the chest's stand under the presenter; the small and the big chest have one each. The chest object holds the
/// model and the six effects, so that activating it starts every effect set to play on awake. Its motion (a drop
/// into place, a shake, the lid swinging open) belongs to its nodes and is killed by `ResetAnim`.
class LootBoxAnimator final : public engine::Component {
public:
    static constexpr float DropSeconds = 0.35f;
    static constexpr float DropFromScale = 0.3f;
    static constexpr float ShakeSeconds = 0.5f;
    static constexpr float ShakeDegrees = 7;

    engine::Handle<engine::ParticleSystem> BackRing;
    engine::Handle<engine::ParticleSystem> BackGlow;
    engine::Handle<engine::ParticleSystem> FlareGlow;
    engine::Handle<engine::ParticleSystem> Rays;
    engine::Handle<engine::ParticleSystem> SmallStars;
    engine::Handle<engine::ParticleSystem> IntroRays;

    /// Puts the chest rarity's material on the chest, sets which effects play and their colours from the reveal
    /// look, and shows the chest, which then drops in, shakes and opens. Throws the material library's error for a
    /// material address that does not load.
    void StartLootAnim(const common::LootBoxResources& boxData, const common::LootRarityData& lootData);
    /// Hides the chest object, its lid closed, its motion stopped.
    void ResetAnim();

    engine::Node* LootBox() const { return _lootBox.Get(); }
    engine::MeshRenderer* BigBoxRenderer() const { return _bigBoxRenderer.Get(); }
    engine::Node* Lid() const { return _lid.Get(); }
    /// Seconds from `StartLootAnim` until the lid starts to swing up.
    float LidOpenDelay() const { return _lidOpenDelay; }

private:
    void Awake() override;

    engine::Handle<engine::Node> _lootBox;
    engine::Handle<engine::MeshRenderer> _bigBoxRenderer;
    engine::Handle<engine::Node> _lid;              // Turns about its hinge; may be empty.
    glm::vec3 _lidOpenAngles{-105.0f, 0.0f, 0.0f};  // Local Euler degrees of the open lid.
    float _lidOpenDelay = 0.9f;                     // Seconds.
    float _lidOpenSeconds = 0.45f;
    glm::quat _lidClosed{1, 0, 0, 0};
    glm::vec3 _restScale{1.0f};
    glm::quat _restRotation{1, 0, 0, 0};
    engine::TweenHandle _drop;
    engine::TweenHandle _shake;
    engine::TweenHandle _lidTween;

    BOOST_DESCRIBE_CLASS(LootBoxAnimator, (engine::Component),
                         (BackRing, BackGlow, FlareGlow, Rays, SmallStars, IntroRays), (),
                         (_lootBox, _bigBoxRenderer, _lid, _lidOpenAngles, _lidOpenDelay, _lidOpenSeconds))
};

}  // namespace game::shared
