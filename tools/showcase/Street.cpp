/*
 * Fills a scene with sun, sky, fog, a camera and a street made of scaled primitives and particle
 * effects, and hands back pointers to the parts that callers need. BuildStreet sets up light, fog
 * and camera, then drives one Builder, whose methods put down solid pieces through Place and start
 * emitters through Effect. The layout comes from loop counters and fixed numbers, so each build is
 * alike. Particle seeds come from a counter in the builder, which makes the order in which effects
 * are created part of the picture.
 */
#include "showcase/Street.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/SkyLight.h"
#include "engine/render/SunLight.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace showcase {
namespace {

using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Node;
using engine::ParticleRange;
using engine::ParticleSystem;

// Fog starts 40 units from the eye and is complete at 300; the ground runs on to 640 so it never ends in view.
constexpr float FogStart = 40, FogEnd = 300, GroundEnd = 640;
// Leaving along +y rather than the shape's +z.
constexpr glm::vec3 Upwards{-90, 0, 0};

// Makes a new material on each call, so callers paint once, outside their loops, and pass the same
// pointer to each piece; calling it per piece would undo the sharing. Emission is written only for
// a glow other than black, and otherwise stays as the shader has it.
std::shared_ptr<Material> Paint(glm::vec3 color, float gloss, float metallic = 0, glm::vec3 glow = glm::vec3(0)) {
    auto material = Material::Create("Lit");
    material->SetColor("_BaseColor", glm::vec4(color, 1));
    material->SetFloat("_Gloss", gloss);
    material->SetFloat("_Metallic", metallic);
    if (glow != glm::vec3(0)) material->SetColor("_EmissionColor", glm::vec4(glow, 0));
    return material;
}

// Colour and alpha are keyed separately, each key being a value followed by its time from 0 to 1
// of the particle's life.
engine::Gradient Ramp(std::initializer_list<engine::GradientColorKey> colors,
                      std::initializer_list<engine::GradientAlphaKey> alphas) {
    engine::Gradient gradient;
    gradient.ColorKeys = colors;
    gradient.AlphaKeys = alphas;
    return gradient;
}

/// Builds into one scene with shared meshes and materials, so that equal things draw in one call.
class Builder {
public:
    explicit Builder(engine::Scene& scene) : _scene(scene) {}

    // Position, angles and scale are local to `parent`, or to the scene when it is null. The
    // meshes used here are about one unit in size, so `scale` reads as the size of the piece and
    // `position` as its centre. The renderer is returned so that callers can switch on a contact
    // shadow.
    MeshRenderer& Place(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                        glm::vec3 position, glm::vec3 scale = glm::vec3(1), glm::vec3 euler = glm::vec3(0),
                        Node* parent = nullptr) {
        Node& node = parent ? parent->CreateChild(mesh->Name()) : _scene.CreateNode(mesh->Name());
        node.SetLocalPosition(position);
        node.SetLocalEulerAngles(euler);
        node.SetLocalScale(scale);
        return node.AddComponent<MeshRenderer>(mesh, material);
    }

    // Seventeen tiles, starting at -40 so that there is ground under and behind the camera at z
    // -6, and ending at 640. Across the road, the asphalt reaches 6.5 to each side, the kerb fills
    // 6.5 to 6.8 and the pavement runs from 6.8 to 12.
    void Ground() {
        auto grass = Paint({0.55f, 0.66f, 0.34f}, 0.08f);
        auto asphalt = Paint({0.27f, 0.28f, 0.31f}, 0.3f);
        auto pavement = Paint({0.74f, 0.69f, 0.63f}, 0.12f);
        auto white = Paint({0.96f, 0.96f, 0.93f}, 0.35f);
        auto yellow = Paint({1.0f, 0.78f, 0.16f}, 0.35f);
        auto red = Paint({0.86f, 0.17f, 0.14f}, 0.35f);
        // Laid in tiles of 40 along z, as a streamed road would be.
        for (float start = -40; start < GroundEnd; start += 40) {
            const float middle = start + 20;
            Place(_plane, grass, {0, 0, middle}, {900, 1, 40});
            // Raised by 0.01 because it overlaps the grass plane, and two surfaces at the same
            // height would flicker. The painted lines below reach up to 0.025 for the same reason.
            Place(_plane, asphalt, {0, 0.01f, middle}, {13, 1, 40});
            for (const float side : {-1.0f, 1.0f}) {
                Place(_box, pavement, {side * 9.4f, 0.1f, middle}, {5.2f, 0.2f, 40});
                Place(_box, white, {side * 5.9f, 0.015f, middle}, {0.16f, 0.02f, 40});    // Edge lines.
                Place(_box, yellow, {side * 0.16f, 0.015f, middle}, {0.13f, 0.02f, 40});  // The double centre line.
            }
            // Dashes 4 long every 8, dividing each direction into two lanes at x 3 and -3. A tile
            // of 40 holds exactly five, so the rhythm carries on over the joins; another tile
            // length should stay a multiple of 8.
            for (float z = start + 1; z < start + 40; z += 8)
                for (const float side : {-3.0f, 3.0f}) Place(_box, white, {side, 0.015f, z}, {0.15f, 0.02f, 4});
            // Blocks 2 long whose offsets run 1, 3, 5, 7 and so on. The remainder by 4 is 1, 3, 1,
            // 3, giving white, red, white, red. Twenty blocks fit in a tile, an even number, so
            // the next tile starts with white again after a red one.
            for (float z = start + 1; z < start + 40; z += 2)
                for (const float side : {-6.65f, 6.65f})
                    Place(_box, int(z - start) % 4 == 1 ? white : red, {side, 0.1f, z}, {0.3f, 0.26f, 2});  // Kerbs.
        }
    }

    // Twenty-six blocks on each side, varied by remainders instead of random numbers. Windows go
    // on the first eleven pairs, up to z 156. A block 9 high gets rows at 3 and 6.2, since the
    // next at 9.4 is past the limit of 7.5.
    void Buildings() {
        const std::array<glm::vec3, 6> walls = {{{0.93f, 0.63f, 0.45f},
                                                 {0.58f, 0.72f, 0.86f},
                                                 {0.96f, 0.86f, 0.64f},
                                                 {0.88f, 0.48f, 0.42f},
                                                 {0.66f, 0.82f, 0.70f},
                                                 {0.97f, 0.93f, 0.86f}}};
        std::array<std::shared_ptr<Material>, 6> paints;
        for (std::size_t i = 0; i < walls.size(); ++i) paints[i] = Paint(walls[i], 0.18f);
        auto glass = Paint({0.24f, 0.34f, 0.46f}, 0.92f, 0.2f);
        auto roof = Paint({0.50f, 0.47f, 0.45f}, 0.1f);
        for (int i = 0; i < 26; ++i) {
            for (const float side : {-1.0f, 1.0f}) {
                // 5 and 6 share no factor, so each side goes through all six paints before
                // repeating. The offset of 3 keeps facing blocks different: the first pair takes
                // paints 0 and 3, the second 5 and 2.
                const int pick = (i * 5 + (side > 0 ? 3 : 0)) % 6;
                // Six heights from 9 to 31.5 in steps of 4.5. The offset of 2 makes the first pair
                // 9 and 18 high.
                const float height = 9 + float((i * 7 + (side > 0 ? 2 : 0)) % 6) * 4.5f;
                const float width = 10 + float(i % 3) * 2;
                // Blocks are 13 deep and 15 apart, which leaves a gap of 2 between neighbours.
                const float z = 6 + float(i) * 15;
                // Adding half the width keeps each front wall at 13 from the centre line, whatever
                // the width, one unit behind the pavement's edge.
                const float x = side * (13 + width / 2);
                Place(_box, paints[std::size_t(pick)], {x, height / 2, z}, {width, height, 13});
                // Rows of windows on the face towards the road; far ones are lost in the fog anyway.
                if (z < 160)
                    for (float y = 3; y < height - 1.5f; y += 3.2f)
                        Place(_box, glass, {x - side * (width / 2 + 0.02f), y, z}, {0.08f, 1.5f, 10.5f});
                Place(_box, roof, {x + side * 1.5f, height + 0.6f, z + 2}, {3, 1.2f, 3});  // A plant room on top.
            }
        }
    }

    void Trees() {
        auto leaves = Paint({0.36f, 0.62f, 0.27f}, 0.15f);
        auto bark = Paint({0.42f, 0.30f, 0.22f}, 0.1f);
        auto canopy = engine::Primitives::Sphere(0.5f, 14);
        auto trunk = engine::Primitives::Cylinder(0.5f, 1, 8);
        for (float z = 4; z < 200; z += 11)
            for (const float side : {-1.0f, 1.0f}) {
                const float x = side * 9.6f;
                // The trunk spans 0.1 to 2.1, so its foot is sunk in the pavement, whose top is at
                // 0.2. The canopy starts at 1.75 and hides the trunk's upper end.
                Place(trunk, bark, {x, 1.1f, z}, {0.28f, 2, 0.28f});
                MeshRenderer& top = Place(canopy, leaves, {x, 2.9f, z}, {2.6f, 2.3f, 2.6f});
                top.CastContactShadow = true;
                top.ContactShadowOpacity = 0.35f;
            }
    }

    /// A car facing +z (yaw turns it) with its wheels on y = 0; returns its body.
    MeshRenderer& Car(glm::vec3 position, float yaw, const std::shared_ptr<Material>& paint, float length = 4.3f,
                      float height = 0.65f, bool spoiler = false) {
        // The parts hang from this unscaled node and not from the body, whose scale would stretch
        // them and their offsets. Moving or turning this node takes the whole car along.
        Node& car = _scene.CreateNode("Car");
        car.SetPosition(position);
        car.SetEulerAngles({0, yaw, 0});
        MeshRenderer& body = Place(_box, paint, {0, 0.62f, 0}, {1.9f, height, length}, {}, &car);
        body.CastContactShadow = true;
        body.ContactShadowOpacity = 0.7f;
        // The body's top is at 0.62 + height / 2, or 0.945 for the default height. The cabin
        // starts 0.01 below that and the roof panel overlaps the cabin's top, so no gap shows
        // between them.
        Place(_box, _glass, {0, 0.62f + height / 2 + 0.26f, -0.2f}, {1.66f, 0.54f, length * 0.5f}, {}, &car);
        Place(_box, paint, {0, 0.62f + height / 2 + 0.55f, -0.25f}, {1.6f, 0.06f, length * 0.46f}, {}, &car);
        for (const float x : {-0.88f, 0.88f})
            for (const float z : {-1.35f, 1.35f}) {
                // The axles are given for a length of 4.3 and move out in proportion: at 5.4 they
                // sit about 1.7 from the middle instead of 1.35.
                const float along = z * length / 4.3f;
                // The quarter turn about z lays the cylinder's axis across the car. Its diameter
                // of 0.72 with the centre at 0.36 puts the tyre exactly on y = 0.
                Place(_wheel, _rubber, {x, 0.36f, along}, {0.72f, 0.3f, 0.72f}, {0, 0, 90}, &car);
            }
        if (spoiler) {
            // The pieces below are measured from the body's top, so they follow a change of
            // `height`. The stripes stand a little proud of the paint, as faces at the same level
            // would flicker.
            const float top = 0.62f + height / 2;
            // A racing stripe over the bonnet, the roof and the boot.
            Place(_box, _stripe, {0, top + 0.005f, 0}, {0.36f, 0.02f, length + 0.01f}, {}, &car);
            Place(_box, _stripe, {0, top + 0.585f, -0.25f}, {0.36f, 0.02f, length * 0.46f}, {}, &car);
            Place(_box, paint, {0, top + 0.3f, -length / 2 + 0.25f}, {1.84f, 0.07f, 0.42f}, {-6, 0, 0}, &car);
            for (const float x : {-0.6f, 0.6f})
                Place(_box, _rubber, {x, top + 0.14f, -length / 2 + 0.3f}, {0.08f, 0.28f, 0.12f}, {}, &car);
        }
        Place(_box, _rubber, {0, 0.38f, -length / 2 - 0.02f}, {1.92f, 0.16f, 0.08f}, {}, &car);  // The bumper.
        for (const float x : {-0.68f, 0.68f}) {
            Place(_box, _tailLight, {x, 0.7f, -length / 2 - 0.01f}, {0.42f, 0.14f, 0.04f}, {}, &car);
            Place(_box, _headLight, {x, 0.66f, length / 2 + 0.01f}, {0.36f, 0.12f, 0.04f}, {}, &car);
        }
        // The body is the part with the contact shadow; the car's own node is reached as its
        // parent.
        return body;
    }

    void Shapes() {
        auto sphere = engine::Primitives::Sphere(0.5f, 32);
        auto post = engine::Primitives::Cylinder(0.5f, 1, 20);
        const auto shadowed = [](MeshRenderer& renderer) { renderer.CastContactShadow = true; };
        // A plinth of glossy balls on the right pavement, one of them chrome.
        shadowed(Place(_box, Paint({0.93f, 0.92f, 0.90f}, 0.4f), {8.4f, 0.55f, 33}, {2.8f, 0.9f, 2.8f}));
        // The plinth's top is at 1.0. This ball has a radius of 0.75 and its centre at 1.75, so it
        // just rests there; change size and height together.
        shadowed(Place(sphere, Paint({0.95f, 0.36f, 0.62f}, 0.92f), {7.9f, 1.75f, 32.6f}, glm::vec3(1.5f)));
        shadowed(Place(sphere, Paint({0.80f, 0.82f, 0.86f}, 0.96f, 1), {9.0f, 1.55f, 33.5f}, glm::vec3(1.1f)));
        shadowed(Place(sphere, Paint({0.16f, 0.72f, 0.78f}, 0.9f), {8.5f, 1.3f, 31.8f}, glm::vec3(0.75f)));
        // Yellow bollards along the left kerb, and a tall blue column.
        auto bollard = Paint({1.0f, 0.74f, 0.10f}, 0.85f);
        // Ten posts from z 3 to 39, each standing on the pavement: centre 0.6 less half of 0.8 is
        // 0.2.
        for (float z = 3; z < 40; z += 4) shadowed(Place(post, bollard, {-7.4f, 0.6f, z}, {0.32f, 0.8f, 0.32f}));
        shadowed(Place(post, Paint({0.18f, 0.42f, 0.92f}, 0.9f), {10.4f, 2.2f, 26}, {1.0f, 4.2f, 1.0f}));
        Place(sphere, Paint({1.0f, 0.55f, 0.14f}, 0.9f), {10.4f, 4.8f, 26}, glm::vec3(1.3f));
    }

    /// A burnt-out car on the right shoulder with its fire, embers and smoke.
    void Wreck() {
        auto burnt = Paint({0.14f, 0.13f, 0.13f}, 0.3f);
        // Place and turn this node before asking it for the effects' positions below, since
        // TransformPoint uses the transform as it is at the call.
        Node& wreck = _scene.CreateNode("Wreck");
        wreck.SetPosition({5.0f, 0.0f, 44});
        wreck.SetEulerAngles({0, -28, 4});
        Place(_box, burnt, {0, 0.55f, 0}, {1.9f, 0.7f, 4.2f}, {}, &wreck).CastContactShadow = true;
        Place(_box, Paint({0.08f, 0.08f, 0.09f}, 0.5f), {0, 1.15f, -0.2f}, {1.6f, 0.5f, 2}, {}, &wreck);
        // Only the point is taken from the wreck. The emitter is a node of its own, so it has
        // neither the wreck's yaw nor its tilt, and would stay behind if the wreck were moved
        // later.
        Effect("Fire", wreck.TransformPoint({0, 1.3f, 0}), [](ParticleSystem& s) {
            s.Main.StartLifetime = ParticleRange(0.6f, 0.95f);
            s.Main.StartSpeed = ParticleRange(1.3f, 2.1f);
            s.Main.StartSize = ParticleRange(0.6f, 0.95f);
            s.Main.StartRotation = ParticleRange(0, 360);
            // Negative gravity speeds the flames upwards as they age.
            s.Main.GravityModifier = -0.35f;
            s.Main.MaxParticles = 220;
            // At most about 86 flames live at once (90 a second for up to 0.95 s), well under the
            // cap of 220. Raising the rate or lifetime should keep that margin, or the cap starts
            // to thin out the fire.
            s.Emission.RateOverTime = 90;
            s.Shape.Type = engine::ParticleShapeType::Box;
            // Turned by Upwards, the box lies flat: 1.4 across, 2.2 along the street and 0.1
            // thick.
            s.Shape.BoxSize = {1.4f, 2.2f, 0.1f};
            s.Shape.Rotation = Upwards;
            s.ColorOverLifetime.Enabled = true;
            s.ColorOverLifetime.Color =
                Ramp({{{1, 0.75f, 0.35f}, 0}, {{1, 0.45f, 0.1f}, 0.35f}, {{0.65f, 0.12f, 0.03f}, 0.85f}},
                     {{0, 0}, {0.38f, 0.1f}, {0.28f, 0.55f}, {0, 1}});
            s.SizeOverLifetime.Enabled = true;
            s.SizeOverLifetime.Size.Keys = {{0, 0.7f, 0, 0}, {0.3f, 1.15f, 0, 0}, {1, 0.2f, 0, 0}};
            s.Noise.Enabled = true;
            s.Noise.Strength = 0.7f;
            s.Noise.Frequency = 1.6f;
            s.Noise.ScrollSpeed = 2.4f;
            s.Rendering.Mode = engine::ParticleRenderMode::Stretched;
            s.Rendering.LengthScale = 1.6f;
            s.Rendering.Blend = engine::ParticleBlend::Additive;
            s.Rendering.Intensity = 1.2f;
        });
        Effect("Embers", wreck.TransformPoint({0, 1.4f, 0}), [](ParticleSystem& s) {
            s.Main.StartLifetime = ParticleRange(1.0f, 1.8f);
            s.Main.StartSpeed = ParticleRange(1.5f, 2.8f);
            s.Main.StartSize = ParticleRange(0.06f, 0.12f);
            s.Main.MaxParticles = 80;
            s.Main.StartColor = engine::ParticleColorRange({1, 0.8f, 0.35f, 1}, {1, 0.5f, 0.12f, 1});
            s.Emission.RateOverTime = 24;
            s.Shape.Radius = 0.5f;
            s.Shape.Angle = 22;
            s.Shape.Rotation = Upwards;
            s.ColorOverLifetime.Enabled = true;
            // Only alpha is keyed: full for the first 60 percent of life, then fading to nothing.
            s.ColorOverLifetime.Color = Ramp({}, {{1, 0}, {1, 0.6f}, {0, 1}});
            s.Noise.Enabled = true;
            s.Noise.Strength = 1.3f;
            s.Rendering.Blend = engine::ParticleBlend::Additive;
            s.Rendering.Sprite = engine::ParticleSprite::Glow;
            s.Rendering.Intensity = 1.6f;
        });
        Effect("Smoke", wreck.TransformPoint({0, 2.1f, 0.2f}), [](ParticleSystem& s) {
            s.Main.StartLifetime = ParticleRange(4.5f, 5.5f);
            s.Main.StartSpeed = ParticleRange(1.1f, 1.6f);
            s.Main.StartSize = ParticleRange(1.2f, 1.7f);
            s.Main.StartRotation = ParticleRange(0, 360);
            s.Main.StartColor = engine::ParticleColorRange({0.24f, 0.23f, 0.23f, 1}, {0.34f, 0.33f, 0.33f, 1});
            s.Main.MaxParticles = 140;
            // A puff lives up to 5.5 s, while the still is taken after 1.9 s of frames. Without
            // the prewarm the column would be only partly grown there.
            s.Main.Prewarm = true;
            s.Emission.RateOverTime = 12;
            s.Shape.Radius = 0.4f;
            s.Shape.Angle = 10;
            s.Shape.Rotation = Upwards;
            s.ColorOverLifetime.Enabled = true;
            // Lit from below by the fire, thinning out pale into the sky.
            s.ColorOverLifetime.Color =
                Ramp({{{1.7f, 1.1f, 0.75f}, 0}, {{1.2f, 1.2f, 1.2f}, 0.3f}, {{2.3f, 2.25f, 2.3f}, 1}},
                     {{0, 0}, {0.62f, 0.12f}, {0.35f, 0.6f}, {0, 1}});
            s.SizeOverLifetime.Enabled = true;
            // Each puff grows from 0.7 to 3.6 times its starting size, so one that starts at 1.7
            // ends at about 6.1.
            s.SizeOverLifetime.Size = engine::Curve::Linear(0, 0.7f, 1, 3.6f);
            s.RotationOverLifetime.Enabled = true;
            s.RotationOverLifetime.AngularVelocity = ParticleRange(-25, 25);
            s.VelocityOverLifetime.Enabled = true;
            s.VelocityOverLifetime.Linear = {1.1f, 0, 0.5f};  // The breeze carries it over the road.
            s.VelocityOverLifetime.Space = engine::ParticleSpace::World;
            s.VelocityOverLifetime.Drag = 0.2f;
            s.Noise.Enabled = true;
            s.Noise.Strength = 0.35f;
            s.Noise.Frequency = 0.5f;
            s.Rendering.Sprite = engine::ParticleSprite::Smoke;
        });
    }

    /// Sparks thrown back off the player's scraping bumper.
    void Sparks(const Node& car) {
        // The offset is in the car's own units, with -2.15 being the rear end of a car 4.3 long.
        // `car` must therefore be the unscaled car node; the body's node would multiply the point
        // by its scale.
        Effect("Sparks", car.TransformPoint({-0.75f, 0.12f, -2.15f}), [](ParticleSystem& s) {
            s.Main.StartLifetime = ParticleRange(0.25f, 0.55f);
            s.Main.StartSpeed = ParticleRange(2, 4.5f);
            s.Main.StartSize = ParticleRange(0.08f, 0.13f);
            s.Main.GravityModifier = 1;
            s.Main.SimulationSpace = engine::ParticleSpace::World;
            s.Main.MaxParticles = 300;
            s.Emission.RateOverTime = 200;
            s.Shape.Radius = 0.05f;
            s.Shape.Angle = 22;
            // The half turn about y sends the shape's +z towards the rear of the car.
            s.Shape.Rotation = {-35, 180, 0};
            s.ColorOverLifetime.Enabled = true;
            s.ColorOverLifetime.Color = Ramp({{{1, 0.96f, 0.75f}, 0}, {{1, 0.62f, 0.2f}, 0.4f}, {{1, 0.3f, 0.08f}, 1}},
                                             {{1, 0}, {1, 0.6f}, {0, 1}});
            s.VelocityOverLifetime.Enabled = true;
            s.VelocityOverLifetime.Drag = 1.6f;
            s.Rendering.Mode = engine::ParticleRenderMode::Stretched;
            s.Rendering.Blend = engine::ParticleBlend::Additive;
            s.Rendering.Sprite = engine::ParticleSprite::Streak;
            s.Rendering.LengthScale = 1;
            s.Rendering.VelocityScale = 0.06f;
            s.Rendering.Intensity = 2.2f;
        });
    }

private:
    // Creates an emitter at a world position and lets `configure` fill in its settings. The seed
    // is set before `configure` runs, so a configuration could still override it.
    template <typename Configure>
    ParticleSystem& Effect(const char* name, glm::vec3 position, Configure configure) {
        Node& node = _scene.CreateNode(name);
        // Kept inactive until it is configured, so that the system does not start with default
        // settings; prewarming in particular depends on settings that are already final.
        node.SetActive(false);
        node.SetPosition(position);
        ParticleSystem& system = node.AddComponent<ParticleSystem>();
        system.Main.AutoRandomSeed = false;
        // Seeds follow the order of creation: sparks 1, fire 2, embers 3, smoke 4. An effect added
        // before others shifts their seeds and so changes the still picture.
        system.Main.RandomSeed = std::uint32_t(++_seed);
        configure(system);
        node.SetActive(true);
        return system;
    }

    engine::Scene& _scene;
    // Held here and used by every method, so that boxes all over the street share one mesh.
    std::shared_ptr<Mesh> _box = engine::Primitives::Box();
    std::shared_ptr<Mesh> _plane = engine::Primitives::Plane({1, 1});
    std::shared_ptr<Mesh> _wheel = engine::Primitives::Cylinder(0.5f, 1, 16);
    std::shared_ptr<Material> _glass = Paint({0.10f, 0.14f, 0.20f}, 0.96f);
    std::shared_ptr<Material> _stripe = Paint({0.97f, 0.96f, 0.93f}, 0.9f);
    std::shared_ptr<Material> _rubber = Paint({0.07f, 0.07f, 0.08f}, 0.3f);
    std::shared_ptr<Material> _tailLight = Paint({0.5f, 0.02f, 0.02f}, 0.6f, 0, {0.9f, 0.08f, 0.05f});
    std::shared_ptr<Material> _headLight = Paint({0.9f, 0.9f, 0.85f}, 0.8f, 0, {0.5f, 0.5f, 0.45f});
    // Counts the effects made so far by this builder; a new builder starts again from the same
    // seeds.
    int _seed = 0;
};

}  // namespace

// The returned pointers refer to components owned by the scene, so they hold only as long as those
// components do. The builder itself is gone on return.
Street BuildStreet(engine::Scene& scene) {
    Street street;
    Node& sun = scene.CreateNode("Sun");
    sun.SetEulerAngles({30, -62, 0});
    engine::SunLight& light = sun.AddComponent<engine::SunLight>();
    light.Color = {1.0f, 0.86f, 0.68f};
    light.Intensity = 0.95f;
    street.Sky = &scene.CreateNode("Sky").AddComponent<engine::SkyLight>();
    // A linear ramp, x times distance plus y: at 40 it gives (300 - 40) / 260 = 1, clear, and at
    // 300 it gives 0, full fog. It is a shader global, not a setting of this scene.
    engine::ShaderGlobals::SetVector("_IdleFogParam",
                                     {-1.0f / (FogEnd - FogStart), FogEnd / (FogEnd - FogStart), 0, 0});

    Node& eye = scene.CreateNode("Camera");
    eye.SetPosition({1.9f, 2.6f, -6});
    eye.LookAt({1.1f, -0.9f, 14});
    street.Camera = &eye.AddComponent<engine::Camera>();
    street.Camera->Clear = engine::CameraClear::Sky;
    street.Camera->FieldOfView = 50;
    // Beyond the ground's end at 640, seen from z -6, so the far plane does not cut the ground off
    // ahead.
    street.Camera->Far = 700;
    // Past the fog's end at 300 yet short of 640, so there is still road at this point.
    street.FarRoad = {0, 0, 520};

    Builder build(scene);
    build.Ground();
    build.Buildings();
    build.Trees();
    build.Shapes();
    // Cars on positive x face away from the camera and those on negative x are turned by 180
    // towards it. At 1.5 and 4.5 they keep to either side of the dashes at 3.
    street.PlayerCar = &build.Car({1.5f, 0, 12}, 0, Paint({0.96f, 0.30f, 0.10f}, 0.9f), 4.3f, 0.65f, true);
    // PlayerCar is the scaled body, so the parent is passed to get the car's own node.
    build.Sparks(*street.PlayerCar->GetNode().Parent());
    build.Car({-1.6f, 0, 17}, 180, Paint({0.16f, 0.46f, 0.94f}, 0.88f));
    build.Car({4.5f, 0, 22}, 0, Paint({1.0f, 0.80f, 0.12f}, 0.85f));
    // Longer and twice as high as the others, in the shape of a van; the cabin and axles adapt to
    // both numbers.
    build.Car({-4.5f, 0, 36}, 180, Paint({0.95f, 0.95f, 0.95f}, 0.85f), 5.4f, 1.3f);
    build.Car({1.5f, 0, 50}, 0, Paint({0.22f, 0.74f, 0.44f}, 0.88f));
    build.Car({-1.5f, 0, 70}, 180, Paint({0.62f, 0.26f, 0.80f}, 0.88f));
    build.Wreck();
    return street;
}

}  // namespace showcase
