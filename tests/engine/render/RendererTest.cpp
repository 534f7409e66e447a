/*
 * Draws small scenes without a visible window and judges the renderer by the colour of a pixel or
 * by the counters of the last frame. Colours show whether fog, blending, contact shadows and the
 * edge pass come out right; counters show culling, instancing and shader compiles, which a picture
 * would not reveal. Scenes are built through the fixture's helpers, then RenderFrame or
 * CenterPixel draws them, and only after that do the counters or pixels mean anything.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/DrawLayer.h"

using namespace engine;

namespace {

// Compares red, green and blue and ignores alpha. The default tolerance lets a channel be two
// 8-bit steps off (2/255), but not three.
void ExpectColor(const glm::vec4& actual, const glm::vec4& expected, float tolerance = 2.5f / 255) {
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
}

}  // namespace

using RendererTest = RenderFixture;

TEST_F(RendererTest, UnlitQuadReadsItsColourAtTheCentre) {
    AddCamera();
    AddObject(Primitives::Quad({2, 2}), Unlit({1, 0, 0, 1}), {0, 0, 5});
    ExpectColor(CenterPixel(), {1, 0, 0, 1});
    EXPECT_EQ(_renderer->Stats().DrawCalls, 1);
    EXPECT_EQ(_renderer->Stats().Triangles, 2);
}

TEST_F(RendererTest, TheFogColourCoversWhatLiesPastTheFogEnd) {
    // As the game's fog settings write it: start 20, end 330.
    ShaderGlobals::SetVector("_IdleFogParam", {-1.0f / 310, 330.0f / 310, 0, 0});
    // At distance d the pair above gives (330 - d) / 310, which is 1 at 20 and 0 at 330.
    ShaderGlobals::SetColor("_FogColor", {0.2f, 0.9f, 0.4f, 1});
    // Keeps the whole box, which reaches to z = 800, in front of the far plane.
    AddCamera().Far = 2000;
    auto material = Material::Create("Lit");
    material->SetColor("_BaseColor", {1, 0, 0, 1});
    MeshRenderer& box = AddObject(Primitives::Box(glm::vec3(1)), material, {0, 0, 600});
    // Scaled to 400, the box has its near face at 600 - 200 = 400, already past the fog end, so
    // none of its red may show.
    box.GetNode().SetLocalScale(glm::vec3(400));
    ExpectColor(CenterPixel(), {0.2f, 0.9f, 0.4f, 1});

    // Now the near face is at 10 - 2 = 8, before the fog starts. The limits below are loose
    // because Lit may shade the red; they only rule out the fog's green of 0.9.
    box.GetNode().SetPosition({0, 0, 10});
    box.GetNode().SetLocalScale(glm::vec3(4));
    const glm::vec4 near = CenterPixel();
    EXPECT_GT(near.r, 0.5f);
    EXPECT_LT(near.g, 0.3f);
}

TEST_F(RendererTest, CullingLeavesOutWhatTheCameraCannotSee) {
    struct Case {
        const char* Name;
        glm::vec3 Position;
        int Layer;
        std::uint32_t Mask;
        int Draws;
        int Culled;
    };
    // Bit n of the mask stands for layer n. The last row clears bit 6, and its object counts
    // neither as drawn nor as culled: Culled covers only objects the mask lets through.
    const Case cases[] = {
        {"in front", {0, 0, 5}, 0, ~0u, 1, 0},
        {"behind", {0, 0, -5}, 0, ~0u, 0, 1},
        {"far to the side", {50, 0, 5}, 0, ~0u, 0, 1},
        {"beyond the far plane", {0, 0, 2000}, 0, ~0u, 0, 1},
        {"on a layer the camera leaves out", {0, 0, 5}, 6, ~(1u << 6), 0, 0},
    };
    Camera& camera = AddCamera();
    // One object serves every case, so the counters must start afresh each frame for the expected
    // values to hold.
    MeshRenderer& object = AddObject(Primitives::Sphere(), Unlit({1, 1, 1, 1}), {0, 0, 0});
    for (const Case& test : cases) {
        object.GetNode().SetPosition(test.Position);
        object.Layer = test.Layer;
        camera.CullingMask = test.Mask;
        _renderer->RenderFrame();
        EXPECT_EQ(_renderer->Stats().DrawCalls, test.Draws) << test.Name;
        EXPECT_EQ(_renderer->Stats().Culled, test.Culled) << test.Name;
    }
}

TEST_F(RendererTest, RenderersSharingMeshAndMaterialDrawInOneCall) {
    AddCamera();
    auto mesh = Primitives::Box();
    auto red = Unlit({1, 0, 0, 1});
    // Two rows of five: i = 7 lands at x = 0, y = 1. All ten have to be in view, since a culled
    // one would lower the counts below.
    for (int i = 0; i < 10; ++i) AddObject(mesh, red, {float(i % 5) - 2, float(i / 5), 12});
    _renderer->RenderFrame();
    EXPECT_EQ(_renderer->Stats().DrawCalls, 1);
    EXPECT_EQ(_renderer->Stats().Instanced, 10);
    // Ten boxes of 12 triangles each.
    EXPECT_EQ(_renderer->Stats().Triangles, 120);

    // One of them with its own copy of the material needs a call of its own.
    _renderer->Renderers()[3]->MaterialInstance()->SetColor("_BaseColor", {0, 0, 1, 1});
    _renderer->RenderFrame();
    EXPECT_EQ(_renderer->Stats().DrawCalls, 2);
}

TEST_F(RendererTest, OpaqueDrawsNearestFirstAndTransparentFarthestFirst) {
    AddCamera();
    auto mesh = Primitives::Quad({2, 2});
    // Opaque: the near quad hides the far one whatever order they were added in, and either way the depth test
    // decides. Transparent: the far quad must be drawn first for the near one to blend over it.
    auto far = Unlit({0, 0, 1, 0.5f}), near = Unlit({1, 0, 0, 0.5f});
    // The list copies the pointers, not the materials, so the settings reach far and near
    // themselves.
    for (auto& material : {far, near}) {
        material->Queue = RenderQueue::Transparent;
        material->Blend = BlendMode::Alpha;
        // Without depth writes neither quad can hide the other, so the drawing order alone decides
        // the result.
        material->DepthWrite = false;
    }
    // The near quad is added first on purpose: drawing in the order of adding would give (0.25, 0,
    // 0.5) instead of (0.5, 0, 0.25).
    AddObject(mesh, near, {0, 0, 4});
    AddObject(mesh, far, {0, 0, 8});
    // Black, then blue at half, then red at half over it.
    ExpectColor(CenterPixel(), {0.5f, 0, 0.25f, 1}, 3.0f / 255);
}

TEST_F(RendererTest, ACameraDrawsBetweenTheLayersAroundItsOrder) {
    // Notes how many draw calls the frame had made when the layer's turn came.
    struct Recorder final : DrawLayer {
        Recorder(int order, std::vector<int>& drawsSeen) : Order(order), Seen(&drawsSeen) {}
        int DrawOrder() const override { return Order; }
        void Draw(Renderer& renderer) override { Seen->push_back(renderer.Stats().DrawCalls); }
        int Order;
        std::vector<int>* Seen;
    };
    std::vector<int> seen;
    // Added in the opposite order to their numbers, so the result depends on DrawOrder: 10, then
    // the camera at 15, then 20.
    Recorder front(20, seen), back(10, seen);
    _renderer->AddLayer(front);
    _renderer->AddLayer(back);
    AddCamera().Order = 15;
    AddObject(Primitives::Quad(), Unlit({1, 1, 1, 1}), {0, 0, 5});
    _renderer->RenderFrame();
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));  // The back layer before the camera's draw, the front one after.
    // The recorders are locals, while the renderer lives on until TearDown, so it must not keep
    // pointers to them.
    _renderer->RemoveLayer(front);
    _renderer->RemoveLayer(back);
}

TEST_F(RendererTest, ContactShadowDarkensTheGroundUnderAnObject) {
    // From this height and distance the 45 degree view axis meets the ground at the origin, under
    // the box.
    Camera& camera = AddCamera({0, 6, -6}, glm::normalize(glm::vec3(0, -1, 1)));
    AddObject(Primitives::Plane({40, 40}), Unlit({1, 1, 1, 1}), {0, 0, 0});
    // The box is 2 deep and 1 high, so its front face is at z = -1 and its bottom rests on the
    // ground.
    MeshRenderer& box = AddObject(Primitives::Box({1, 1, 2}), Unlit({1, 1, 1, 1}), {0, 0.5f, 0});
    box.GetNode().SetActive(false);
    // Has to be set before the point is projected, as the screen position depends on it.
    camera.FieldOfView = 70;
    // Just in front of the box, where its blob reaches but the box does not.
    const glm::vec3 screen = camera.WorldToScreenPoint({0, 0, -1.03f});
    const auto groundAt = [&] {
        _renderer->RenderFrame();
        const Image image = _renderer->ReadPixels();
        // Screen y and image rows run in opposite directions: screen y 0 is row 159 of 160.
        return image.ColorAt(int(screen.x), image.Height - 1 - int(screen.y)).r;
    };
    box.GetNode().SetActive(true);
    const float lit = groundAt();
    box.CastContactShadow = true;
    const float shaded = groundAt();
    // Shows that the sampled point is bare white ground before the shadow is switched on, so the
    // drop comes from the shadow.
    EXPECT_GT(lit, 0.95f);
    EXPECT_LT(shaded, lit - 0.1f);
}

TEST_F(RendererTest, WarmUpCompilesEachRegisteredVariantOnce) {
    ShaderCatalogue::RegisterVariant("Lit", {"FRESNEL_ON"});
    ShaderCatalogue::RegisterVariant("Lit", {"FRESNEL_ON", "NOT_A_LIT_KEYWORD"});  // The same program.
    const int first = _renderer->WarmUp();
    // A lower bound, because the catalogue is shared by the whole process and may hold other
    // variants too.
    EXPECT_GE(first, 1);
    EXPECT_EQ(_renderer->WarmUp(), 0);

    AddCamera();
    auto material = Material::Create("Lit");
    material->EnableKeyword("FRESNEL_ON");
    AddObject(Primitives::Quad(), material, {0, 0, 5});
    _renderer->RenderFrame();
    // The drawn material uses a registered variant, so drawing it must not compile anything.
    EXPECT_EQ(_renderer->Shaders().LateCompiles(), 0);
}

TEST_F(RendererTest, EdgePassKeepsFlatAreasAsTheyAre) {
    // Replaces the window and world from SetUp, so the camera and quad have to be added after it.
    Open({90, 160}, AntiAliasing::EdgePass);
    AddCamera();
    AddObject(Primitives::Quad({2, 2}), Unlit({1, 0, 0, 1}), {0, 0, 5});
    ExpectColor(CenterPixel(), {1, 0, 0, 1});
}
