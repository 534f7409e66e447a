/*
 * Checks when a MeshRenderer uses the materials it was given and when it uses copies of its own,
 * and how a Material answers for properties and keywords. SetSharedMaterials fills the slots,
 * MaterialInstance and Materials swap in copies the renderer owns, and SetMaterials takes an
 * edited list back. The shader directory is set before each test because defaults and declared
 * names come from the shader's description.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override { ShaderCatalogue::SetDirectory(MILEPOST_ASSETS_DIR "/shaders"); }

    // Makes a new node and renderer on each call, so two calls with the same pointer give two
    // renderers sharing one material. The reference is good for as long as _world keeps the node.
    MeshRenderer& Renderer(std::vector<std::shared_ptr<Material>> materials) {
        auto& renderer = _world.Active().CreateNode("Car").AddComponent<MeshRenderer>();
        renderer.SetSharedMaterials(std::move(materials));
        return renderer;
    }

    World _world;
};

}  // namespace

TEST_F(MaterialTest, ARenderersOwnCopyLeavesTheSharedMaterialAlone) {
    auto paint = Material::Create("Lit", "Body");
    paint->SetColor("_BaseColor", {1, 0, 0, 1});
    MeshRenderer& mine = Renderer({paint});
    MeshRenderer& theirs = Renderer({paint});

    const auto copy = mine.MaterialInstance(0);
    copy->SetColor("_BaseColor", {0, 0, 1, 1});
    EXPECT_NE(copy, paint);
    EXPECT_EQ(copy->Name(), "Body (Instance)");
    EXPECT_EQ(paint->GetColor("_BaseColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(theirs.SharedMaterial(0), paint);
    // Asking again gives the same copy, not a copy of the copy.
    EXPECT_EQ(mine.MaterialInstance(0), copy);
    EXPECT_EQ(mine.Materials(), std::vector<std::shared_ptr<Material>>{copy});
}

TEST_F(MaterialTest, APaintWrittenIntoTheListStaysSharedUntilTheNextCopy) {
    auto body = Material::Create("Lit", "Body"), glass = Material::Create("Lit", "Glass");
    auto palette = Material::Create("Lit", "Palette Red");
    MeshRenderer& car = Renderer({body, glass});

    // The paint code's way: take the renderer's own list, put a palette material in a slot, give it back.
    auto materials = car.Materials();
    // By now the list holds copies of body and glass, since Materials() has already made them.
    // Only slot 0's copy is given up here.
    materials[0] = palette;
    car.SetMaterials(materials);
    EXPECT_EQ(car.SharedMaterial(0), palette);
    EXPECT_FALSE(car.OwnsMaterial(0));
    // Slot 1 came back as the very copy the renderer had made, so its ownership survives
    // SetMaterials.
    EXPECT_TRUE(car.OwnsMaterial(1));
    EXPECT_EQ(car.SharedMaterial(1), materials[1]);

    // A glow that then takes the renderer's own copies must not change the palette for every other car.
    car.Materials()[0]->EnableKeyword("FRESNEL_ON");
    EXPECT_FALSE(palette->IsKeywordEnabled("FRESNEL_ON"));
    EXPECT_TRUE(car.OwnsMaterial(0));
}

TEST_F(MaterialTest, PropertiesAreThoseSetOrDeclaredByTheShader) {
    auto material = Material::Create("Lit");
    EXPECT_TRUE(material->HasFloat("_FresnelIntensity"));
    EXPECT_TRUE(material->HasColor("_FresnelColor"));
    // The type counts as well as the name: a declared colour is not a float.
    EXPECT_FALSE(material->HasFloat("_FresnelColor"));
    EXPECT_FALSE(material->HasProperty("_ShineColor"));
    EXPECT_FLOAT_EQ(material->GetFloat("_Gloss"), 0.5f);  // The shader's default.
    material->SetFloat("_Gloss", 0.9f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Gloss"), 0.9f);

    // An unknown shader still gives a usable material. It declares nothing, so a property exists
    // only once it has been set.
    auto unknown = Material::Create("NoSuchShader");
    EXPECT_FALSE(unknown->HasFloat("_Gloss"));
    unknown->SetFloat("_Gloss", 1);
    EXPECT_TRUE(unknown->HasFloat("_Gloss"));
}

TEST_F(MaterialTest, KeywordsTheShaderDoesNotDeclareMakeNoNewVariant) {
    auto material = Material::Create("Lit");
    const std::uint32_t plain = material->KeywordMask();
    material->EnableKeyword("SHINE_ON");
    EXPECT_EQ(material->KeywordMask(), plain);
    material->EnableKeyword("FRESNEL_ON");
    EXPECT_NE(material->KeywordMask(), plain);
    const std::uint64_t version = material->Version();
    material->EnableKeyword("FRESNEL_ON");
    EXPECT_EQ(material->Version(), version);  // Nothing changed, so draws keep their uniforms.
    material->DisableKeyword("FRESNEL_ON");
    EXPECT_EQ(material->KeywordMask(), plain);
}
