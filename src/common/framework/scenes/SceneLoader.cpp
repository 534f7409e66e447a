/*
 * Both public loads share `LoadSceneAsync`, and the curtained one wraps it between `Show` and
 * `Hide`.
 */
#include "common/framework/scenes/SceneLoader.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace common {

engine::Task<> SceneLoader::Load(SceneName scene, bool force, std::function<void()> onLoaded) {
    return LoadSceneAsync(scene, force, std::move(onLoaded));
}

engine::Task<> SceneLoader::LoadWithCurtain(SceneName scene, bool force, std::function<void()> onLoaded) {
    _curtain->Show();
    co_await LoadSceneAsync(scene, force, std::move(onLoaded));
    _curtain->Hide();
}

engine::Task<> SceneLoader::LoadSceneAsync(SceneName scene, bool force, std::function<void()> onLoaded) {
    engine::World& world = engine::World::Current();
    // The enumerator's name serves as the scene's name, so renaming one without the other breaks
    // both the comparison and the load.
    const std::string name(engine::EnumName(scene));
    if (world.Active().Name() != name || force) {
        co_await engine::SceneLoader::Of(world).LoadAsync(name);
        _newSceneLoaded.OnNext(scene);
    }
    // Runs even when the load was skipped, after the listeners of a new scene and before the
    // curtain starts to fade.
    if (onLoaded) onLoaded();
}

}  // namespace common
