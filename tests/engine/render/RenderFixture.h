// A headless window, a world and a renderer for the drawing tests, with the game's shaders.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

// Opens with a 90 by 160 window and no edge smoothing before the test body starts. A test that
// needs other settings calls Open again before it adds anything to the world.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override { Open({90, 160}, engine::AntiAliasing::None); }

    // Safe to repeat within a test, but nodes, cameras and the _renderer pointer from before the
    // call are gone afterwards. A failed ASSERT_TRUE returns before the world is made; when that
    // happens in SetUp, GoogleTest skips the test body.
    void Open(glm::ivec2 size, engine::AntiAliasing edges) {
        // The globals are static, so values such as the fog set by one test would otherwise reach
        // the next one.
        engine::ShaderGlobals::Clear();
        engine::ShaderCatalogue::SetDirectory(MILEPOST_ASSETS_DIR "/shaders");
        engine::WindowSettings settings;
        settings.LogicalSize = size;
        settings.Headless = true;
        std::string error;
        // One window at a time: the old one goes before the new one opens.
        _world.reset();
        _window.reset();
        _window = engine::Window::Open(settings, error);
        ASSERT_TRUE(_window) << error;
        _world = std::make_unique<engine::World>();
        engine::RendererSettings renderSettings;
        renderSettings.Edges = edges;
        renderSettings.DrawEachFrame = false;
        _renderer = &_world->AddSystem<engine::Renderer>(*_world, *_window, renderSettings);
    }
    void TearDown() override {
        // The renderer lives in the world and was built on a reference to the window, so the world
        // has to go first.
        _world.reset();
        _window.reset();
    }

    /// A camera at `position` looking along `forward`, clearing to black.
    engine::Camera& AddCamera(const glm::vec3& position = glm::vec3(0), const glm::vec3& forward = {0, 0, 1}) {
        engine::Node& node = _world->Active().CreateNode("Camera");
        node.SetPosition(position);
        // LookAt takes a point, not a direction, hence the sum.
        node.LookAt(position + forward);
        auto& camera = node.AddComponent<engine::Camera>();
        camera.Clear = engine::CameraClear::Color;
        camera.ClearColor = {0, 0, 0, 1};
        return camera;
    }
    engine::MeshRenderer& AddObject(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                                    const glm::vec3& position) {
        engine::Node& node = _world->Active().CreateNode("Object");
        node.SetPosition(position);
        return node.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    }
    static std::shared_ptr<engine::Material> Unlit(const glm::vec4& color) {
        auto material = engine::Material::Create("Unlit");
        material->SetColor("_BaseColor", color);
        return material;
    }
    // Draws a fresh frame first, so changes made since the last one show. In a 90 by 160 image
    // this reads pixel (45, 80), where an object straight ahead of the camera appears.
    glm::vec4 CenterPixel() {
        _renderer->RenderFrame();
        const engine::Image image = _renderer->ReadPixels();
        return image.ColorAt(image.Width / 2, image.Height / 2);
    }

    // Declared before _world, so that destruction in reverse order also drops the world first.
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::World> _world;
    // Owned by _world and valid only as long as it lives.
    engine::Renderer* _renderer = nullptr;
};

/// Collects the log's errors while it lives.
class ErrorLog {
public:
    ErrorLog() {
        _id = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            // Each error adds at least its newline, so the text stays empty only while no error
            // has been logged.
            if (level == engine::LogLevel::Error) _text += std::string(line) + "\n";
        });
    }
    // The listener holds a pointer to this object, so it must leave the log before _text is
    // destroyed.
    ~ErrorLog() { engine::Log::RemoveListener(_id); }
    const std::string& Text() const { return _text; }

private:
    int _id = 0;
    std::string _text;
};
