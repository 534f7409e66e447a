/*
 * Checks that a JSON template with particle systems, a virtual camera, an impulse source and a
 * camera brain becomes nodes and components holding the values written in it. The fixture
 * registers the component types and adds the template to the library; the test then instantiates
 * it, reads the fields back, and runs frames to see the particles play.
 */
#include "engine/assets/TemplateKit.h"
#include "engine/render/cameras/CameraBrain.h"
#include "engine/render/cameras/CameraRigComponents.h"
#include "engine/render/cameras/ImpulseSource.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/render/particles/ParticleComponents.h"
#include "engine/render/particles/ParticleSystem.h"

using namespace template_kit;

namespace {

/// A car with an exhaust puff and a burst of sparks below it, and a follow camera rig that refers to it.
const char* const RigTemplate = R"({
    "Children": [
        {"Name": "Car", "Children": [{"Name": "Exhaust", "Components": [{"Type": "ParticleSystem",
            "Main": {"StartLifetime": 2, "StartSpeed": [0.5, 1], "MaxParticles": 50, "AutoRandomSeed": false},
            "Emission": {"RateOverTime": 0, "Bursts": [{"Time": 0, "Count": 6}]},
            "Rendering": {"Blend": "Alpha", "Sprite": "Smoke"}}],
            "Children": [{"Name": "Sparks", "Components": [{"Type": "ParticleSystem",
                "Main": {"PlayOnAwake": false, "AutoRandomSeed": false},
                "Emission": {"RateOverTime": 0, "Bursts": [{"Time": 0, "Count": 4}]}}]}]}]},
        {"Name": "Follow Camera", "Components": [
            {"Type": "VirtualCamera", "Priority": 15, "Follow": "Car", "LookAt": "Car",
             "FollowOffset": [0, 2.5, -7], "FollowDamping": [0.2, 0.5, 0.8], "Binding": "Target",
             "TrackedObjectOffset": [0, 1, 0], "Dutch": 5},
            {"Type": "ImpulseSource", "Shape": {"Amplitude": 0.25, "SettleSeconds": 0.6}}]},
        {"Name": "Brain", "Components": [{"Type": "CameraBrain", "DefaultBlend": {"Style": "Linear", "Seconds": 0.5},
                                          "IgnoreTimeScale": true}]}
    ]
})";

class EffectContentTest : public TemplateTest {
protected:
    // The template names its components by type, so both sets of types are registered before
    // anything is instantiated from it.
    EffectContentTest() {
        ComponentRegistry& registry = ComponentRegistry::Of(world);
        RegisterParticleComponents(registry);
        RegisterCameraRigComponents(registry);
        Add("Templates/Rig", "Template", "templates/Rig.json", RigTemplate);
    }
};

}  // namespace

TEST_F(EffectContentTest, ARigReadsItsFieldsAndPointsAtItsOwnCopy) {
    Node& rig = Library().Instantiate("Templates/Rig", world.Active());
    Node& car = *rig.Find("Car");
    const VirtualCamera& camera = *rig.Find("Follow Camera")->GetComponent<VirtualCamera>();
    // The template gives only the name "Car". Comparing addresses proves that it was resolved to
    // the node inside this instance.
    EXPECT_EQ(camera.Follow.Get(), &car);
    EXPECT_EQ(camera.LookAt.Get(), &car);
    EXPECT_EQ(camera.Priority, 15);
    EXPECT_EQ(camera.FollowOffset, glm::vec3(0, 2.5f, -7));
    EXPECT_EQ(camera.FollowDamping, glm::vec3(0.2f, 0.5f, 0.8f));
    EXPECT_EQ(camera.Binding, FollowSpace::Target);
    EXPECT_EQ(camera.TrackedObjectOffset, glm::vec3(0, 1, 0));
    EXPECT_EQ(camera.Dutch, 5);
    EXPECT_EQ(rig.Find("Follow Camera")->GetComponent<ImpulseSource>()->Shape.SettleSeconds, 0.6f);
    const CameraBrain& brain = *rig.Find("Brain")->GetComponent<CameraBrain>();
    EXPECT_EQ(brain.DefaultBlend.Style, CameraBlendStyle::Linear);
    EXPECT_EQ(brain.DefaultBlend.Seconds, 0.5f);
    EXPECT_TRUE(brain.IgnoreTimeScale);

    // Each copy plays its own particles: the exhaust on waking, its sparks when the exhaust plays them.
    ParticleSystem& exhaust = *car.Find("Exhaust")->GetComponent<ParticleSystem>();
    ParticleSystem& sparks = *car.Find("Exhaust/Sparks")->GetComponent<ParticleSystem>();
    // A two-number array in the template becomes a range, here 0.5 to 1.
    EXPECT_EQ(exhaust.Main.StartSpeed, ParticleRange(0.5f, 1));
    EXPECT_EQ(exhaust.Rendering.Sprite, ParticleSprite::Smoke);
    world.RunFrame(0.02);
    // The emission rate is zero, so the count comes from the burst of 6 at time 0 alone. The
    // sparks have PlayOnAwake off and stay empty although their parent plays.
    EXPECT_EQ(exhaust.ParticleCount(), 6);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    // Stopping first makes Play a fresh start, which also reaches the child system. Its own burst
    // at time 0 then yields 4 particles.
    exhaust.Stop();
    exhaust.Play();
    world.RunFrame(0.02);
    EXPECT_EQ(sparks.ParticleCount(), 4);
}
