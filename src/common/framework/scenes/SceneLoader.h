// The application's scene loader, over the engine's named scenes.
#pragma once

#include "common/framework/scenes/ILoadingCurtain.h"
#include "common/framework/scenes/ISceneLoader.h"
#include "engine/inject/Deps.h"

namespace common {

class SceneLoader final : public ISceneLoader {
public:
    using Inject = engine::Deps<ILoadingCurtain&>;
    using Interfaces = engine::Implements<ISceneLoader>;
    // The curtain is held by plain pointer and not owned, so it must outlive the loader.
    explicit SceneLoader(ILoadingCurtain& curtain) : _curtain(&curtain) {}

    // `onLoaded` comes by value, so the load has its own callable rather than a reference into the
    // caller's frame.
    engine::Task<> Load(SceneName scene, bool force, std::function<void()> onLoaded) override;
    engine::Task<> LoadWithCurtain(SceneName scene, bool force, std::function<void()> onLoaded) override;
    // Hands out the member itself, so the reference is good only while this loader lives.
    const engine::Subject<SceneName>& NewSceneLoaded() const override { return _newSceneLoaded; }

private:
    engine::Task<> LoadSceneAsync(SceneName scene, bool force, std::function<void()> onLoaded);

    ILoadingCurtain* _curtain;
    engine::Subject<SceneName> _newSceneLoaded;
};

}  // namespace common
