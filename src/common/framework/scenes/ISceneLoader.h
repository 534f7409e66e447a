// Changes the game's scene, with or without the loading curtain.
#pragma once

#include <functional>

#include "common/framework/scenes/SceneName.h"
#include "engine/async/Subject.h"
#include "engine/async/Task.h"

namespace common {

class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;
    /// Replaces every loaded scene with `scene`, unless it is already the active one and `force` is false; then
    /// runs `onLoaded`. A scene that does not exist fails the task, raises nothing and skips `onLoaded`.
    virtual engine::Task<> Load(SceneName scene, bool force = false, std::function<void()> onLoaded = {}) = 0;
    /// The same behind the curtain, which fades out once the scene has loaded and stays up if the load fails.
    virtual engine::Task<> LoadWithCurtain(SceneName scene, bool force = false,
                                           std::function<void()> onLoaded = {}) = 0;
    /// Raised with each scene loaded.
    virtual const engine::Subject<SceneName>& NewSceneLoaded() const = 0;
};

}  // namespace common
