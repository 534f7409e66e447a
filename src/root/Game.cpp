/*
 * Assembles the game in a given world and takes it down again. The constructor sets the data path,
 * installs the catalogue, registers the components and adds the engine systems; Start then fills
 * the application's container and loads the first scene. Shutdown disposes that container and
 * waits for the saves. The order counts: Start relies on the data path and the content that the
 * constructor put in the world.
 */
#include "root/Game.h"

#include "common/CommonComponents.h"
#include "common/data/saving/JsonSaver.h"
#include "game/boot/BootComponents.h"
#include "game/idle/IdleComponents.h"
#include "game/shared/SharedComponents.h"
#include "root/RootComponents.h"
#include "root/RootInstaller.h"
#include "root/SignalsInstaller.h"

#include "engine/assets/Catalogue.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Platform.h"
#include "engine/device/TouchScreen.h"
#include "engine/inject/ContainerDriver.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCatalogue.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/ui/SpriteLibrary.h"

namespace root {
namespace {

// Runs in each draw phase and moves the ears to the active listener.
void UpdateSound(engine::World& world) {
    auto* sound = world.FindSystem<engine::SoundSystem>();
    if (!sound) return;
    // Without a listener the sound is still updated, heard from the origin and facing +Z.
    glm::vec3 position{0}, forward{0, 0, 1};
    if (const engine::SoundListener* listener = engine::SoundListener::Active(world)) {
        position = listener->GetNode().Position();
        forward = listener->GetNode().Forward();
    }
    sound->Update(world.GetTime().UnscaledDeltaTime, position, forward);
}

}  // namespace

// Only prepares the world: no service is bound here and no scene is loaded. Errors in finding or
// reading the content leave as exceptions.
Game::Game(engine::World& world, GameSettings settings, engine::Window* window)
    : _world(&world), _settings(std::move(settings)) {
    // Done before anything below can draw a random number. The test is for a seed being present,
    // so 0 is a seed like any other.
    if (_settings.Seed) engine::Random::Shared().Seed(*_settings.Seed);

    engine::Platform& platform = engine::Platform::Of(world);
    // Start hands this same path to the root installer, so the preferences and the saves share one
    // folder.
    platform.DataPath = _settings.DataFolder.empty() ? engine::DataFolder::Default().Path() : _settings.DataFolder;
    engine::DataFolder(platform.DataPath).Create();
    engine::TouchScreen::Of(world);

    // Comes before the templates, sprites, sounds and shaders, which all take their folders or
    // content from it.
    engine::Catalogue& catalogue = engine::Catalogue::Install(
        world, engine::Catalogue(engine::Catalogue::FindAssetsFolder(_settings.AssetsFolder)));
    engine::ComponentRegistry& components = engine::ComponentRegistry::Of(world);
    // The names must be registered before Start makes objects from templates that use them.
    engine::RegisterEngineComponents(components);
    common::RegisterCommonComponents(components);
    game::shared::RegisterSharedComponents(components);
    game::boot::RegisterBootComponents(components);
    game::idle::RegisterIdleComponents(components);
    RegisterRootComponents(components);
    auto& templates = world.AddSystem<engine::TemplateLibrary>(world, catalogue);
    templates.RegisterScenes(engine::SceneLoader::Of(world));

    // Sprites named by file in content are below the images folder.
    engine::SpriteLibrary::SetDirectory((catalogue.Folder() / "images").string());
    engine::PhysicsWorld::Of(world);
    world.AddSystem<engine::SoundSystem>(engine::SoundSystemOptions{catalogue.Folder() / "sounds", _settings.Sound});
    // The hook keeps a reference to the world, which must outlive it.
    world.Hooks(engine::Phase::Draw).Add([&world] { UpdateSound(world); });
    // Without a window there is no renderer, and code that looks for one must accept null.
    if (window) {
        engine::ShaderCatalogue::SetDirectory((catalogue.Folder() / "shaders").string());
        world.AddSystem<engine::Renderer>(world, *window);
    }
    engine::ApplicationContext::Of(world);
}

// Covers a game left by an exception; after an explicit Shutdown it does nothing.
Game::~Game() {
    Shutdown();
}

void Game::Start() {
    // The application's container is built and started before the first scene's own container.
    engine::Container& container = engine::ApplicationContext::Of(*_world).GetContainer();
    // Both installers live until Start returns, so they outlast Initialize but not the game: a
    // binding that is made later must not refer to them.
    SignalsInstaller signals;
    container.Install(signals);
    const std::unique_ptr<RootInstaller> root =
        RootInstaller::FromContent(*_world, engine::Platform::Of(*_world).DataPath);
    container.Install(*root);
    // Comes after both installs, so that the hooks start with every binding in place.
    container.Initialize();
    engine::SceneLoader::Of(*_world).LoadNow("Boot");
}

void Game::Shutdown() {
    if (_shutDown) return;
    // Set before the work, so that a disposal that throws is not tried again by the destructor.
    _shutDown = true;
    // Disposing saves the progress and the settings once more; every write started must reach the disk.
    engine::ApplicationContext::Of(*_world).GetContainer().Dispose();
    // Must follow the disposal, which itself starts writes.
    common::JsonSaver::FlushPendingWrites();
}

}  // namespace root
