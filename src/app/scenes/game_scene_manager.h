#pragma once

#include "engine/scene/component.h"
#include "foundation/ui/scene_changer.h"

namespace ww {

class Animator;
class CanvasGroup;

/// The fader. It covers the screen, blocks input and fades the music while one scene gives way to the next; the events
/// of its clips "FadeIn" and "FadeOut" move a change along.
class GameSceneManager final : public Component, public SceneChanger {
public:
    void Describe(Schema& schema) override;
    void Awake() override;

    /// A second call replaces the target. The target "Ignore" only covers the screen.
    void StartChangeScene(const std::string& sceneName) override;
    void CompleteChangeScene() override;

    /// From the start of a change until input is free again.
    bool IsChanging() const;

private:
    void ChangingScene();
    void BGMChange();
    void OnComplete();
    void BlockInput(bool block);

    Ref<Animator> _sceneAnimator;
    Ref<CanvasGroup> _group;
    /// Empty when no change runs.
    std::string _targetSceneName;
    bool _isCovered = false;
};

}  // namespace ww
