#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderFixture.h"
#include "engine/render/SkyLight.h"
#include "engine/render/SunLight.h"

using namespace engine;

namespace {

std::shared_ptr<Material> Paint(const glm::vec3& color, float gloss, float metallic = 0) {
    auto material = Material::Create("Lit");
    material->SetColor("_BaseColor", glm::vec4(color, 1));
    material->SetFloat("_Gloss", gloss);
    material->SetFloat("_Metallic", metallic);
    return material;
}

}  // namespace

/// A road in late-afternoon sun: asphalt with markings and kerbs, glossy cars and balls, fog into the sky.
class LookTest : public RenderFixture {
protected:
    void SetUp() override { Open({540, 960}, AntiAliasing::EdgePass); }

    Node& Place(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, const glm::vec3& position,
                const glm::vec3& scale = glm::vec3(1), float yaw = 0) {
        MeshRenderer& renderer = AddObject(std::move(mesh), std::move(material), position);
        renderer.GetNode().SetLocalScale(scale);
        renderer.GetNode().SetEulerAngles({0, yaw, 0});
        return renderer.GetNode();
    }

    /// The ground, the road and its markings reach `groundEnd` (z, world units).
    void BuildScene(float groundEnd) {
        Node& sun = _world->Active().CreateNode("Sun");
        sun.SetEulerAngles({32, -125, 0});
        sun.AddComponent<SunLight>();
        _world->Active().CreateNode("Sky").AddComponent<SkyLight>();
        ShaderGlobals::SetVector("_IdleFogParam", {-1.0f / 260, 300.0f / 260, 0, 0});

        Camera& camera = AddCamera({2.5f, 6, -12}, glm::normalize(glm::vec3(-0.1f, -0.2f, 1)));
        camera.Clear = CameraClear::Sky;
        camera.FieldOfView = 58;
        camera.Far = 600;

        // Laid in tiles of 40 along z, as the game streams its road, up to `groundEnd`.
        auto box = Primitives::Box();
        auto plane = Primitives::Plane({1, 1});
        auto grass = Paint({0.46f, 0.66f, 0.30f}, 0.1f), asphalt = Paint({0.30f, 0.31f, 0.34f}, 0.25f);
        auto pavement = Paint({0.66f, 0.62f, 0.58f}, 0.15f);
        auto white = Paint({0.95f, 0.95f, 0.92f}, 0.3f), red = Paint({0.85f, 0.18f, 0.15f}, 0.3f);
        for (float start = -30; start < groundEnd; start += 40) {
            const float middle = start + 20;
            Place(plane, grass, {0, 0, middle}, {800, 1, 40});
            Place(plane, asphalt, {0, 0.01f, middle}, {14, 1, 40});
            for (float side : {-1.0f, 1.0f}) {
                Place(plane, pavement, {side * 10, 0.12f, middle}, {5, 1, 40});
                Place(box, white, {side * 6.7f, 0.015f, middle}, {0.18f, 0.02f, 40});  // Edge lines.
            }
            for (float z = start + 1.5f; z < start + 40; z += 6) {
                Place(box, white, {0, 0.015f, z}, {0.22f, 0.02f, 3});  // Dashed centre line.
                for (float side : {-7.1f, 7.1f})
                    Place(box, int(z) % 12 < 6 ? white : red, {side, 0.05f, z}, {0.35f, 0.3f, 3});  // Kerbs.
            }
        }

        // Cars: a body and a cabin, glossy paint, with a shadow.
        const glm::vec3 paints[] = {{0.90f, 0.20f, 0.16f},
                                    {0.15f, 0.45f, 0.90f},
                                    {0.98f, 0.78f, 0.15f},
                                    {0.95f, 0.95f, 0.95f},
                                    {0.20f, 0.75f, 0.45f}};
        const glm::vec3 places[] = {{-1.8f, 0, 4}, {1.9f, 0, 14}, {-1.7f, 0, 26}, {1.8f, 0, 40}, {-1.9f, 0, 60}};
        auto glass = Paint({0.12f, 0.16f, 0.22f}, 0.95f);
        for (int i = 0; i < 5; ++i) {
            auto paint = Paint(paints[i], 0.85f);
            Node& body = Place(box, paint, places[i] + glm::vec3(0, 0.55f, 0), {1.9f, 0.7f, 4.2f});
            body.GetComponent<MeshRenderer>()->CastContactShadow = true;
            Place(box, glass, places[i] + glm::vec3(0, 1.15f, -0.2f), {1.6f, 0.55f, 2.1f});
        }
        auto sphere = Primitives::Sphere(0.5f, 32);
        Place(sphere, Paint({0.95f, 0.45f, 0.75f}, 0.9f), {5.2f, 0.9f, 9}, glm::vec3(1.6f))
            .GetComponent<MeshRenderer>()
            ->CastContactShadow = true;
        Place(sphere, Paint({0.75f, 0.78f, 0.82f}, 0.95f, 1), {-5.5f, 0.7f, 18}, glm::vec3(1.2f))
            .GetComponent<MeshRenderer>()
            ->CastContactShadow = true;
        // Buildings down both sides, into the fog.
        const glm::vec3 walls[] = {
            {0.86f, 0.62f, 0.45f}, {0.55f, 0.66f, 0.80f}, {0.90f, 0.52f, 0.42f}, {0.93f, 0.84f, 0.60f}};
        for (int i = 0; i < 24; ++i) {
            const float height = 8 + float((i * 7) % 5) * 4;
            for (float side : {-17.0f, 17.0f})
                Place(box, Paint(walls[(i + (side > 0)) % 4], 0.2f), {side, height / 2 - 0.5f, 10 + float(i) * 16},
                      {9, height, 12});
        }
    }
};

TEST_F(LookTest, TheWorldEndsInsideTheFogWithNoVisibleEdge) {
    // The same street ending just past the fog's end, then running on to the far plane: a person must not be able
    // to tell them apart, so neither the ground's end nor the fog may show against the sky. (Nothing in the scene
    // meets the ground flush, where the depth test would pick pixels by rounding.)
    BuildScene(310);
    _renderer->RenderFrame();
    const Image near = _renderer->ReadPixels();
    if (const char* folder = std::getenv("MILEPOST_SCREENSHOT_DIR"))
        near.SavePng(std::string(folder) + "/render-look.png");
    _world->Active().Unload();
    BuildScene(900);
    _renderer->RenderFrame();
    const Image far = _renderer->ReadPixels();
    int largest = 0;
    std::size_t where = 0;
    for (std::size_t i = 0; i < near.Pixels.size(); ++i)
        if (const int difference = std::abs(int(near.Pixels[i]) - int(far.Pixels[i])); difference > largest)
            largest = difference, where = i / 4;
    int count = 0;
    for (std::size_t i = 0; i < near.Pixels.size(); ++i)
        count += std::abs(int(near.Pixels[i]) - int(far.Pixels[i])) > 3;
    EXPECT_LE(largest, 3) << count << " at x " << where % std::size_t(near.Width) << ", y "
                          << where / std::size_t(near.Width);

    // Blue overhead, warm down at the end of the street, as in late afternoon.
    const glm::vec4 top = near.ColorAt(near.Width / 2, 1), horizon = near.ColorAt(near.Width / 2, near.Height / 3);
    EXPECT_GT(top.b, top.r);
    EXPECT_GT(horizon.r, horizon.b);
}
