#pragma once

#include <string>

namespace ww {

/// Moves between scenes behind a cover. The app binds one; a scene that runs by itself has none.
class SceneChanger {
public:
    /// Covers the screen and loads the scene.
    virtual void StartChangeScene(const std::string& sceneName) = 0;
    /// The arriving scene calls this when it is ready to be seen.
    virtual void CompleteChangeScene() = 0;

protected:
    ~SceneChanger() = default;
};

}  // namespace ww
