/*
 * Draws particle effects through the real renderer and checks pixels and draw calls. Flame,
 * Embers, Smoke and Sparks each fill in one ParticleSystem, and BuildScene places them in a small
 * road scene under sun and sky. The first test runs the world until the effects are established,
 * renders, then clears them and renders again to count what they cost. The second builds its own
 * single particle and compares two cameras' views of it. World frames have to run before a render,
 * since they are what emits and moves the particles.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderFixture.h"
#include "engine/render/SkyLight.h"
#include "engine/render/SunLight.h"
#include "engine/render/particles/ParticleSystem.h"

using namespace engine;

namespace {

// Keys pair a value with a point in the particle's life, from 0 at birth to 1 at death. Colour and
// alpha have separate key lists, so their times need not match.
Gradient Ramp(std::initializer_list<GradientColorKey> colors, std::initializer_list<GradientAlphaKey> alphas) {
    Gradient gradient;
    gradient.ColorKeys = colors;
    gradient.AlphaKeys = alphas;
    return gradient;
}

/// Leaving along +y instead of +z.
constexpr glm::vec3 Upwards{-90, 0, 0};

// At 75 a second and at most 1 s of life, about 75 flames are alive at once, well under the cap of
// 200, so the rate and not the cap sets the density.
void Flame(ParticleSystem& s) {
    s.Main.StartLifetime = ParticleRange(0.7f, 1.0f);
    s.Main.StartSpeed = ParticleRange(1.4f, 2.0f);
    s.Main.StartSize = ParticleRange(0.55f, 0.85f);
    s.Main.StartRotation = ParticleRange(0, 360);
    s.Main.GravityModifier = -0.3f;  // Hot gas rises ever faster.
    s.Main.MaxParticles = 200;
    s.Emission.RateOverTime = 75;
    s.Shape.Type = ParticleShapeType::Box;
    s.Shape.BoxSize = {1.3f, 1.0f, 0.1f};
    s.Shape.Rotation = Upwards;
    s.ColorOverLifetime.Enabled = true;
    // Alpha starts and ends at 0, so flames neither pop in nor vanish abruptly. It peaks at only
    // 0.32 because additive particles sum where they overlap, and many overlap here.
    s.ColorOverLifetime.Color = Ramp({{{1, 0.66f, 0.3f}, 0}, {{1, 0.42f, 0.08f}, 0.35f}, {{0.6f, 0.1f, 0.02f}, 0.8f}},
                                     {{0, 0}, {0.32f, 0.12f}, {0.25f, 0.55f}, {0, 1}});
    s.SizeOverLifetime.Enabled = true;
    // The curve multiplies the start size: a flame born at 0.8 swells to 0.92 at a quarter of its
    // life and shrinks to 0.12 at the end.
    s.SizeOverLifetime.Size.Keys = {{0, 0.7f, 0, 0}, {0.25f, 1.15f, 0, 0}, {1, 0.15f, 0, 0}};
    s.RotationOverLifetime.Enabled = true;
    s.RotationOverLifetime.AngularVelocity = ParticleRange(-90, 90);
    s.Noise.Enabled = true;
    s.Noise.Strength = 0.6f;
    s.Noise.Frequency = 1.8f;
    s.Noise.ScrollSpeed = 2.5f;
    // Drawn along their rise, so that each particle is a tongue of flame.
    s.Rendering.Mode = ParticleRenderMode::Stretched;
    s.Rendering.LengthScale = 1.7f;
    s.Rendering.Blend = ParticleBlend::Additive;
    s.Rendering.Sprite = ParticleSprite::SoftDot;
}

void Embers(ParticleSystem& s) {
    s.Main.StartLifetime = ParticleRange(0.8f, 1.6f);
    s.Main.StartSpeed = ParticleRange(1.2f, 2.4f);
    s.Main.StartSize = ParticleRange(0.05f, 0.1f);
    s.Main.MaxParticles = 60;
    s.Emission.RateOverTime = 18;
    s.Shape.Type = ParticleShapeType::Cone;
    s.Shape.Radius = 0.4f;
    s.Shape.Angle = 20;
    s.Shape.Rotation = Upwards;
    s.Main.StartColor = ParticleColorRange({1, 0.75f, 0.3f, 1}, {1, 0.45f, 0.1f, 1});
    s.ColorOverLifetime.Enabled = true;
    // Only alpha is keyed: full until 60% of life, then fading out. The hue comes from StartColor,
    // picked between the two ends of its range.
    s.ColorOverLifetime.Color = Ramp({}, {{1, 0}, {1, 0.6f}, {0, 1}});
    s.Noise.Enabled = true;
    s.Noise.Strength = 1.2f;
    s.Noise.Frequency = 1;
    s.Rendering.Blend = ParticleBlend::Additive;
    s.Rendering.Sprite = ParticleSprite::Glow;
    s.Rendering.Intensity = 1.5f;
}

// Particles live up to 5 s at 11 a second, so some 55 at most are alive, within the cap of 120.
void Smoke(ParticleSystem& s) {
    s.Main.StartLifetime = ParticleRange(4, 5);
    s.Main.StartSpeed = ParticleRange(1, 1.5f);
    s.Main.StartSize = ParticleRange(1.1f, 1.5f);
    s.Main.StartRotation = ParticleRange(0, 360);
    s.Main.StartColor = ParticleColorRange({0.22f, 0.21f, 0.21f, 1}, {0.32f, 0.31f, 0.31f, 1});
    s.Main.MaxParticles = 120;
    // Needed by the test below: in its 100 frames, about 1.7 s, the rate alone would emit some 18
    // particles, fewer than the more than 20 it asks for.
    s.Main.Prewarm = true;
    s.Emission.RateOverTime = 11;
    s.Shape.Type = ParticleShapeType::Cone;
    s.Shape.Radius = 0.35f;
    s.Shape.Angle = 12;
    s.Shape.Rotation = Upwards;
    s.ColorOverLifetime.Enabled = true;
    // Lit warm by the fire below, paling as it thins out.
    s.ColorOverLifetime.Color = Ramp({{{1.6f, 1.1f, 0.8f}, 0}, {{1.2f, 1.2f, 1.2f}, 0.3f}, {{2.2f, 2.2f, 2.3f}, 1}},
                                     {{0, 0}, {0.6f, 0.12f}, {0.35f, 0.6f}, {0, 1}});
    s.SizeOverLifetime.Enabled = true;
    // Grows steadily from 0.7 to 3.5 times the start size, so a puff born at 1.3 is 2.73 across at
    // half its life.
    s.SizeOverLifetime.Size = Curve::Linear(0, 0.7f, 1, 3.5f);
    s.RotationOverLifetime.Enabled = true;
    s.RotationOverLifetime.AngularVelocity = ParticleRange(-25, 25);
    s.VelocityOverLifetime.Enabled = true;
    s.VelocityOverLifetime.Linear = {0.7f, 0, 0.3f};  // A light breeze.
    // The cone is turned by Upwards, so the breeze is given in world space to keep its direction
    // apart from that rotation.
    s.VelocityOverLifetime.Space = ParticleSpace::World;
    s.VelocityOverLifetime.Drag = 0.2f;
    s.Noise.Enabled = true;
    s.Noise.Strength = 0.35f;
    s.Noise.Frequency = 0.5f;
    s.Rendering.Blend = ParticleBlend::Alpha;
    s.Rendering.Sprite = ParticleSprite::Smoke;
}

void Sparks(ParticleSystem& s) {
    s.Main.StartLifetime = ParticleRange(0.4f, 0.9f);
    s.Main.StartSpeed = ParticleRange(3, 6.5f);
    s.Main.StartSize = ParticleRange(0.06f, 0.1f);
    s.Main.GravityModifier = 1;
    // In world space, sparks already in flight stay on their own paths when the node moves.
    s.Main.SimulationSpace = ParticleSpace::World;
    s.Main.MaxParticles = 300;
    s.Emission.RateOverTime = 110;
    // Zero cycles means repeating without end: 30 to 40 extra sparks every 0.4 s on top of the
    // steady rate. With lives up to 0.9 s, three bursts can overlap, giving at most about 120 + 99
    // sparks, below the cap of 300.
    s.Emission.Bursts = {{0, ParticleRange(30, 40), 0, 0.4f, 1}};
    // Thrown back and up off the scrape, towards the road.
    s.Shape.Type = ParticleShapeType::Cone;
    s.Shape.Radius = 0.05f;
    s.Shape.Angle = 30;
    s.Shape.Rotation = {-28, 150, 0};
    s.ColorOverLifetime.Enabled = true;
    s.ColorOverLifetime.Color =
        Ramp({{{1, 0.95f, 0.7f}, 0}, {{1, 0.6f, 0.2f}, 0.4f}, {{1, 0.3f, 0.08f}, 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
    s.VelocityOverLifetime.Enabled = true;
    s.VelocityOverLifetime.Drag = 1.2f;
    s.Rendering.Mode = ParticleRenderMode::Stretched;
    s.Rendering.Blend = ParticleBlend::Additive;
    s.Rendering.Sprite = ParticleSprite::Streak;
    s.Rendering.LengthScale = 1;
    s.Rendering.VelocityScale = 0.045f;
    s.Rendering.Intensity = 1.6f;
}

}  // namespace

/// Sparks off a scrape, a fire and its smoke over a ground in the afternoon sun, drawn as the game draws them.
class ParticleRenderTest : public RenderFixture {
protected:
    void SetUp() override { Open({540, 960}, AntiAliasing::EdgePass); }

    // Sets everything up while the node is inactive, because activating it is what starts the
    // system. Position, seed and settings are then in place before the first particle is born. The
    // fixed seed makes each run draw the same particles, which the pixel checks below depend on.
    ParticleSystem& Effect(const char* name, const glm::vec3& position, void (*configure)(ParticleSystem&)) {
        Node& node = _world->Active().CreateNode(name);
        node.SetActive(false);
        node.SetPosition(position);
        auto& system = node.AddComponent<ParticleSystem>();
        system.Main.AutoRandomSeed = false;
        system.Main.RandomSeed = 3;
        configure(system);
        node.SetActive(true);
        return system;
    }

    // Fills in the camera and effect pointers, so a test that uses them has to call this first.
    void BuildScene() {
        Node& sun = _world->Active().CreateNode("Sun");
        sun.SetEulerAngles({32, -125, 0});
        sun.AddComponent<SunLight>();
        _world->Active().CreateNode("Sky").AddComponent<SkyLight>();
        ShaderGlobals::SetVector("_IdleFogParam", {-1.0f / 260, 300.0f / 260, 0, 0});

        camera = &AddCamera({0.3f, 2.6f, -1.5f}, glm::normalize(glm::vec3(0.02f, -0.16f, 1)));
        camera->Clear = CameraClear::Sky;
        camera->FieldOfView = 55;
        camera->Far = 600;

        // Makes a new material on each call. White is created once and shared by the lane dashes
        // and the kerbs.
        const auto lit = [](const glm::vec3& color, float gloss) {
            auto material = Material::Create("Lit");
            material->SetColor("_BaseColor", glm::vec4(color, 1));
            material->SetFloat("_Gloss", gloss);
            return material;
        };
        const auto place = [&](std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                               const glm::vec3& position, const glm::vec3& scale) -> MeshRenderer& {
            MeshRenderer& renderer = AddObject(std::move(mesh), std::move(material), position);
            renderer.GetNode().SetLocalScale(scale);
            return renderer;
        };
        auto plane = Primitives::Plane({1, 1});
        auto box = Primitives::Box();
        place(plane, lit({0.46f, 0.64f, 0.30f}, 0.1f), {0, 0, 200}, {1200, 1, 800});
        // Lies 0.01 above the ground, as two planes at the same height would flicker through each
        // other.
        place(plane, lit({0.30f, 0.31f, 0.34f}, 0.25f), {0, 0.01f, 200}, {11, 1, 800});
        auto white = lit({0.93f, 0.93f, 0.9f}, 0.3f);
        for (float z = 1; z < 300; z += 6) place(box, white, {0.6f, 0.015f, z}, {0.2f, 0.02f, 3});
        for (float side : {-5.7f, 5.7f}) {
            auto red = lit({0.82f, 0.2f, 0.16f}, 0.3f);
            // In steps of 3, z is 0, 3, 6, 9, so the remainder by 6 is 0, 3, 0, 3 and the blocks
            // alternate white and red.
            for (float z = 0; z < 300; z += 3)
                place(box, int(z) % 6 == 0 ? white : red, {side, 0.12f, z}, {0.4f, 0.24f, 3});
        }
        // A burnt-out wreck ahead, and a car whose bumper scrapes the road.
        MeshRenderer& wreck = place(box, lit({0.16f, 0.15f, 0.16f}, 0.35f), {2.6f, 0.5f, 14}, {2.0f, 0.8f, 4.2f});
        wreck.GetNode().SetEulerAngles({0, 25, 0});
        wreck.CastContactShadow = true;
        place(box, lit({0.1f, 0.1f, 0.11f}, 0.6f), {2.7f, 1.15f, 14.2f}, {1.7f, 0.5f, 2})
            .GetNode()
            .SetEulerAngles({0, 25, 0});
        MeshRenderer& car = place(box, lit({0.15f, 0.42f, 0.9f}, 0.85f), {-0.5f, 0.6f, 9.2f}, {1.9f, 0.7f, 4.2f});
        car.CastContactShadow = true;
        place(box, lit({0.12f, 0.16f, 0.22f}, 0.95f), {-0.5f, 1.2f, 9.4f}, {1.6f, 0.55f, 2.1f});

        flame = &Effect("Flame", {2.65f, 1.4f, 14.1f}, Flame);
        // A child of the flame, so it sits at the flame's position and is stopped along with it.
        // Effect only makes top-level nodes, hence the same inactive, configure, activate order by
        // hand.
        Node& embers = flame->GetNode().CreateChild("Embers");
        embers.SetActive(false);
        embers.AddComponent<ParticleSystem>().Main.AutoRandomSeed = false;
        Embers(*embers.GetComponent<ParticleSystem>());
        embers.SetActive(true);
        smoke = &Effect("Smoke", {2.7f, 1.9f, 14.3f}, Smoke);
        sparks = &Effect("Sparks", {-1.3f, 0.15f, 7.05f}, Sparks);
    }

    // Not owned: the world's nodes hold these components. They stay null in a test that does not
    // call BuildScene.
    Camera* camera = nullptr;
    ParticleSystem* flame = nullptr;
    ParticleSystem* smoke = nullptr;
    ParticleSystem* sparks = nullptr;
};

TEST_F(ParticleRenderTest, SparksFireAndSmokeDrawOneCallEach) {
    BuildScene();
    for (int frame = 0; frame < 100; ++frame) _world->RunFrame(1.0 / 60);
    // First makes sure that there is something to draw, since an empty system would upset the draw
    // call count below.
    ASSERT_GT(flame->ParticleCount(), 20);
    ASSERT_GT(smoke->ParticleCount(), 20);
    ASSERT_GT(sparks->ParticleCount(), 20);

    _renderer->RenderFrame();
    const Image image = _renderer->ReadPixels();
    if (const char* folder = std::getenv("MILEPOST_SCREENSHOT_DIR"))
        image.SavePng(std::string(folder) + "/render-particles.png");
    // Read before the second RenderFrame, whose own count it is compared with.
    const int withEffects = _renderer->Stats().DrawCalls;

    // The fire glows warm over the dark wreck.
    const glm::vec3 fire = camera->WorldToScreenPoint(flame->GetNode().Position() + glm::vec3(0, 0.3f, 0));
    // Screen points count y from the bottom and image rows count from the top, hence the flip: y =
    // 0 is row 959 of 960.
    const glm::vec4 fireColor = image.ColorAt(int(fire.x), image.Height - 1 - int(fire.y));
    EXPECT_GT(fireColor.r, 0.7f);
    EXPECT_GT(fireColor.r, fireColor.b + 0.3f);

    // Above the fire the smoke is grey: it hides the sky's blue.
    const glm::vec3 plume = camera->WorldToScreenPoint(smoke->GetNode().Position() + glm::vec3(1.2f, 3.5f, 0.5f));
    const glm::vec4 smokeColor = image.ColorAt(int(plume.x), image.Height - 1 - int(plume.y));
    // Grey means that red and blue are nearly equal, whereas bare sky would have clearly more
    // blue.
    EXPECT_LT(std::abs(smokeColor.b - smokeColor.r), 0.12f)
        << smokeColor.r << " " << smokeColor.g << " " << smokeColor.b;

    // Passing true reaches children, so stopping the flame also clears its embers.
    for (ParticleSystem* system : {flame, smoke, sparks}) system->Stop(true, ParticleStop::StopEmittingAndClear);
    _world->RunFrame(1.0 / 60);
    _renderer->RenderFrame();
    // The rest of the scene is drawn in both frames, so the difference is the effects alone. Four
    // means one call per system, however many particles it has.
    EXPECT_EQ(withEffects - _renderer->Stats().DrawCalls, 4) << "the fire, its embers, the smoke and the sparks";
}

TEST_F(ParticleRenderTest, ABillboardFacesEveryCameraThatDrawsIt) {
    // One square particle, seen from the front and from the side by two cameras: it looks the same to both.
    Node& node = _world->Active().CreateNode("Dot");
    node.SetActive(false);
    auto& dot = node.AddComponent<ParticleSystem>();
    dot.Main.StartSize = 1;
    dot.Main.StartSpeed = 0;
    dot.Emission.RateOverTime = 0;
    // One particle at time 0. With no speed and no shape it stays at the node's origin, 3 units
    // from both cameras.
    dot.Emission.Bursts = {{0, 1, 1, 0.01f, 1}};
    dot.Shape.Enabled = false;
    // Keeps fog from changing the brightness that the pixel count goes by.
    dot.Rendering.Fog = false;
    dot.Rendering.Sprite = ParticleSprite::SoftDot;
    node.SetActive(true);
    _world->RunFrame(1.0 / 60);

    Camera& front = AddCamera({0, 0, -3});
    // Each camera gets half of the target, so a single image holds both views side by side.
    front.Viewport = {0, 0, 0.5f, 1};
    Camera& side = AddCamera({3, 0, 0}, {-1, 0, 0});
    side.Viewport = {0.5f, 0, 0.5f, 1};
    _world->RunFrame(1.0 / 60);
    _renderer->RenderFrame();
    const Image image = _renderer->ReadPixels();
    // Counts pixels with red above one half in the columns from `from` up to but not including
    // `to`.
    const auto lit = [&](int from, int to) {
        int count = 0;
        for (int y = 0; y < image.Height; ++y)
            for (int x = from; x < to; ++x) count += image.ColorAt(x, y).r > 0.5f;
        return count;
    };
    const int seenFront = lit(0, image.Width / 2), seenSide = lit(image.Width / 2, image.Width);
    EXPECT_GT(seenFront, 20);
    // A quad with a fixed orientation facing the front camera would be edge-on to the side one and
    // leave almost no pixels there. The tolerance is a tenth, rounded down: 205 pixels allow a
    // difference of 20.
    EXPECT_NEAR(seenSide, seenFront, seenFront / 10);
}
