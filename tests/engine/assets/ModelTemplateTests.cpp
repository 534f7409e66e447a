/*
 * Puts a small glTF model behind catalogue addresses and instantiates it through a template, to
 * check what the copies share and what they own. Nodes of the model become nodes with a
 * MeshRenderer, which the template can override and refer to by path. Materials inside the model
 * have addresses of their own and are loaded through the MaterialLibrary.
 */
#include <gtest/gtest.h>

#include "TemplateKit.h"
#include "engine/core/ContentError.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderCatalogue.h"

namespace template_kit {
namespace {

// One triangle (positions then normals, base64 of 18 floats) drawn by two parts, "Body" and its child "Door", with
// the materials "Paint" and "Glass".
constexpr const char* CarGltf = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Body", "mesh": 0, "children": [1]}, {"name": "Door", "mesh": 0, "translation": [1, 0, 0]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "material": 0}]}],
  "materials": [{"name": "Paint"}, {"name": "Glass"}],
  "buffers": [{"byteLength": 72, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAIA/AAAAAAAAAAAAAIA/"}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 36}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
                {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3"}]})";

class ModelTemplateTest : public TemplateTest {
protected:
    ModelTemplateTest() {
        ShaderCatalogue::SetDirectory(MILEPOST_ASSETS_DIR "/shaders");
        // Templates name components by text, so the type must be registered before the override
        // below can refer to MeshRenderer.
        ComponentRegistry::Of(world).Register<MeshRenderer>("MeshRenderer");
        Add("Models/Car", "Model", "models/car.gltf", CarGltf);
        Add("Materials/Glass", "Material", "models/car.gltf#Glass", "");
        // The part after # names a material inside the model. Chrome is missing there on purpose:
        // it can be listed, and the error comes when it is loaded.
        Add("Materials/Chrome", "Material", "models/car.gltf#Chrome", "");
        // A car made from the model: its parts can be edited and referred to by path.
        Add("Templates/Model Car", "Template", "templates/Model Car.json", R"({
            "Components": [{"Type": "CarBody", "FrontLeft": "Shell/Body/Door"}],
            "Children": [{"Template": "Models/Car", "Name": "Shell",
                          "Override": {"Body": {"Components": [{"Type": "MeshRenderer", "CastContactShadow": true}]}}}]
        })");
    }

    MaterialLibrary& Materials() {
        // Called for its effect alone, before catalogue is dereferenced on the next line.
        Library();
        // Added once per world, so repeated calls return the same library together with the
        // materials it has loaded.
        if (!world.FindSystem<MaterialLibrary>()) world.AddSystem<MaterialLibrary>(world, *catalogue);
        return MaterialLibrary::Of(world);
    }
};

TEST_F(ModelTemplateTest, CopiesOfAModelDrawItsMeshesAndKeepTheirSlotsApart) {
    Node& first = Library().Instantiate("Templates/Model Car", world.Active());
    Node& second = Library().Instantiate("Templates/Model Car", world.Active());
    // Shell is the name the template gives its copy of the model, and Body is a node within the
    // glTF.
    auto* body = first.Find("Shell/Body")->GetComponent<MeshRenderer>();
    auto* otherBody = second.Find("Shell/Body")->GetComponent<MeshRenderer>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(otherBody, nullptr);
    // The path in the template must resolve to the Door of this copy, starting from the node that
    // carries the CarBody.
    EXPECT_EQ(first.GetComponent<CarBody>()->FrontLeft.Get(), first.Find("Shell/Body/Door"));
    EXPECT_TRUE(body->CastContactShadow);
    // The geometry is one shared object for both copies, unlike the material slots tested below.
    EXPECT_EQ(body->SharedMesh(), otherBody->SharedMesh());
    // The mesh has a single primitive, hence a single slot, and its material index 0 is Paint.
    ASSERT_EQ(body->MaterialCount(), 1u);
    const std::shared_ptr<Material> paint = body->SharedMaterial();
    EXPECT_EQ(paint->Name(), "Paint");

    body->SetSharedMaterial(Materials().Load("Materials/Glass"));
    EXPECT_EQ(body->SharedMaterial()->Name(), "Glass");
    // Still the very same Paint object, so replacing the material in one copy's slot does not
    // reach the other copy.
    EXPECT_EQ(otherBody->SharedMaterial(), paint);
}

TEST_F(ModelTemplateTest, MaterialsAreTheModelsOwnOrAContentError) {
    MaterialLibrary& materials = Materials();
    const std::shared_ptr<Material> glass = materials.Load("Materials/Glass");
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(materials.Load("Materials/Glass"), glass);
    // An empty address means no material and gives null instead of an error.
    EXPECT_EQ(materials.Load(""), nullptr);
    try {
        materials.Load("Materials/Chrome");
        ADD_FAILURE();
    } catch (const ContentError& error) {
        // Looks for the essential part of the message, so text around it may differ.
        EXPECT_NE(std::string(error.what()).find("models/car.gltf has no material named \"Chrome\""), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace template_kit
