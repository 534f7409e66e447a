// The upgrade glow on the idle player's car: which materials it lights, and how one pulse and two overlapping ones
// run in time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/scene/Node.h"
#include "game/idle/IdleGameplayConstants.h"
#include "game/idle/IdleTestKit.h"
#include "game/idle/player/IdlePlayerCar.h"
#include "game/idle/player/IdlePlayerFresnelAnimator.h"

namespace game::idle {
namespace {

/// The stats of the idle tests, with a red power gradient and a blue stamina one.
const std::string GlowStats = std::string(testing::IdleStats).substr(0, std::string(testing::IdleStats).size() - 1) +
                              R"(, "PowerUpgradeFresnelGradient": {"ColorKeys": [{"Color": [1, 0, 0], "Time": 0}]},
  "StaminaUpgradeFresnelGradient": {"ColorKeys": [{"Color": [0, 0, 1], "Time": 0}]}})";

/// A car of two parts: a lit body, which can glow, and unlit trim, which cannot.
constexpr const char* GlowCar = R"({"Components": [{"Type": "IdlePlayerCar", "_meshRenderers": ["Body", "Trim"]}],
  "Children": [{"Name": "Body", "Components": [{"Type": "MeshRenderer"}]},
               {"Name": "Trim", "Components": [{"Type": "MeshRenderer"}]}]})";

// Holds one car with a paint that can glow and a trim that cannot, and an animator already set up
// on it. Time passes only through Seconds, so each test decides how far into a pulse it looks.
class IdlePlayerFresnelTest : public ::testing::Test {
protected:
    IdlePlayerFresnelTest() {
        engine::ShaderCatalogue::SetDirectory(MILEPOST_ASSETS_DIR "/shaders");
        engine::ComponentRegistry::Of(road.world).Register<IdlePlayerCar>("IdlePlayerCar");
        road.Add("Cars/Glow", GlowCar);
        engine::Node& node = road.Library().Instantiate("Cars/Glow", road.world.Active());
        car = node.GetComponent<IdlePlayerCar>();
        shared = engine::Material::Create("Lit", "Paint");
        // Gives the paint the glow properties that the trim lacks, and a zero to compare with
        // later: a pulse that wrote to the shared material would change it.
        shared->SetFloat("_FresnelIntensity", 0);
        shared->SetColor("_FresnelColor", glm::vec4(1));
        node.Find("Body")->GetComponent<engine::MeshRenderer>()->SetSharedMaterials({shared});
        node.Find("Trim")->GetComponent<engine::MeshRenderer>()->SetSharedMaterials(
            {engine::Material::Create("Unlit", "Trim")});
        glow.Setup(*car);
        // Has to follow the SetSharedMaterials calls, since the animator's list is made from what
        // the renderers carry at this moment.
        glow.UpdateMaterials();
    }

    void Seconds(double seconds) {
        // Frames of 0.01 s. Adding 0.5 rounds to the nearest count, because a product such as 0.29
        // * 100 falls just short of 29 and would lose a frame when cut to int.
        for (int frame = 0; frame < int(seconds * 100 + 0.5); ++frame) road.world.RunFrame(0.01);
    }
    // Looked up afresh on each call, because UpdateMaterials can change the list. The list must
    // not be empty.
    engine::Material& Lit() { return *glow.Materials().front(); }
    bool On() { return Lit().IsKeywordEnabled(IdleGameplayConstants::FresnelOn); }

    shared::testing::RoadWorld road;
    testing::IdleStatsRig rig{GlowStats};
    // Declared after rig, whose data it is built with; members are initialised in the order they
    // are declared.
    IdlePlayerFresnelAnimator glow{rig.data};
    IdlePlayerCar* car = nullptr;
    std::shared_ptr<engine::Material> shared;
};

TEST_F(IdlePlayerFresnelTest, OnlyTheCarsOwnCopiesOfMaterialsThatCanGlowAreLit) {
    ASSERT_EQ(glow.Materials().size(), 1u) << "the trim has no glow properties";
    EXPECT_NE(glow.Materials().front(), shared) << "a copy of its own, not the shared paint";
    // The pulse is checked halfway, while the copy is lit, so a leak into the shared paint would
    // show.
    glow.PowerAnimateFresnel();
    Seconds(0.5);
    EXPECT_TRUE(On());
    EXPECT_FALSE(shared->IsKeywordEnabled(IdleGameplayConstants::FresnelOn));
    EXPECT_EQ(shared->GetFloat("_FresnelIntensity"), 0);
}

TEST_F(IdlePlayerFresnelTest, APulseRisesOverItsSecondThenSwitchesTheGlowOff) {
    glow.PowerAnimateFresnel();
    EXPECT_TRUE(On());
    Seconds(0.5);
    EXPECT_NEAR(Lit().GetFloat("_FresnelIntensity"), 0.5f, 0.02f) << "linear with the default curve";
    // The gradient has a single red key, so the colour is the same at any point of the pulse.
    EXPECT_EQ(Lit().GetColor("_FresnelColor"), glm::vec4(1, 0, 0, 1));
    // 1.1 s in all, just past the one-second pulse.
    Seconds(0.6);
    EXPECT_FALSE(On());
    EXPECT_FALSE(glow.IsPulsing());
}

TEST_F(IdlePlayerFresnelTest, ASecondUpgradeRestartsThePulseWithItsOwnColours) {
    glow.PowerAnimateFresnel();
    Seconds(0.5);
    glow.StaminaAnimateFresnel();
    Seconds(0.1);
    // 0.1 s into the second pulse. Had the first one gone on, the intensity would be near 0.6.
    EXPECT_NEAR(Lit().GetFloat("_FresnelIntensity"), 0.1f, 0.02f);
    EXPECT_EQ(Lit().GetColor("_FresnelColor"), glm::vec4(0, 0, 1, 1));
    Seconds(0.8);  // 1.4 s in: the first pulse alone would have ended.
    EXPECT_TRUE(On());
    // The second pulse is now 1.1 s old, having begun at 0.5 s.
    Seconds(0.2);
    EXPECT_FALSE(On()) << "1.5 s in all";
}

TEST_F(IdlePlayerFresnelTest, ACarWithNothingToLightPulsesAndEndsAllTheSame) {
    // Swaps the lit body for an unlit material too; the animator learns of it through the
    // UpdateMaterials call that follows.
    for (const auto& renderer : car->MeshRenderers())
        renderer->SetSharedMaterials({engine::Material::Create("Unlit", "Plain")});
    glow.UpdateMaterials();
    EXPECT_TRUE(glow.Materials().empty());
    glow.IncomeAnimateFresnel();
    // Asks the animator itself, as there is no material left whose keyword could be read.
    EXPECT_TRUE(glow.IsPulsing());
    Seconds(1.1);
    EXPECT_FALSE(glow.IsPulsing());
}

}  // namespace
}  // namespace game::idle
