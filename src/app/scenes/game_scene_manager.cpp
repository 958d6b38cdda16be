/*
 * Carries a change of scene through a fade. StartChangeScene has the world hold the new scene,
 * blocks input and plays "FadeIn"; ChangingScene then lets the held scene in once the screen is
 * covered. CompleteChangeScene uncovers the screen, and the remaining handlers start the music and
 * free the input. The target name and the covered flag tell the methods how far the change has
 * come.
 */
#include "app/scenes/game_scene_manager.h"

#include "data/media/sound_manager.h"
#include "engine/motion/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

namespace ww {
namespace {

constexpr std::string_view kNoScene = "Ignore";
constexpr std::string_view kBattleScene = "V2";
constexpr float kMusicFadeTime = 0.5f;

}  // namespace

WW_COMPONENT(GameSceneManager);

void GameSceneManager::Describe(Schema& schema) {
    schema.Field("sceneAnimator", _sceneAnimator);
    schema.Field("group", _group);
    schema.Handler("ChangingScene", this, &GameSceneManager::ChangingScene);
    schema.Handler("BGMChange", this, &GameSceneManager::BGMChange);
    schema.Handler("OnComplete", this, &GameSceneManager::OnComplete);
}

void GameSceneManager::Awake() {
    Self().KeepAcrossScenes();
    BlockInput(false);
}

void GameSceneManager::StartChangeScene(const std::string& sceneName) {
    if (sceneName != kNoScene) World::Current().HoldScene(sceneName);
    _targetSceneName = sceneName;
    _sceneAnimator->Play("FadeIn");
    BlockInput(true);
    SoundManager::Instance()->ChangeBGMVolume(0, kMusicFadeTime);
    // The clip has had its event already.
    if (_isCovered) ChangingScene();
}

void GameSceneManager::ChangingScene() {
    // Set for the target "Ignore" too, so a later call with a real scene can switch at once behind
    // the cover.
    _isCovered = true;
    if (!_targetSceneName.empty() && _targetSceneName != kNoScene) World::Current().ActivateHeldScene();
}

void GameSceneManager::CompleteChangeScene() {
    // While a scene is held, the caller is the one that is leaving.
    if (_targetSceneName.empty() || World::Current().HasHeldScene()) return;
    _isCovered = false;
    _sceneAnimator->Play("FadeOut");
}

void GameSceneManager::BGMChange() {
    SoundManager& sound = *SoundManager::Instance();
    // Brings the volume back up from the 0 that StartChangeScene faded it to.
    sound.ChangeBGMVolume(sound.BGMVolume, kMusicFadeTime);
    sound.Play(_targetSceneName == kBattleScene ? "BGM/InGameBGM" : "BGM/LobbyBGM", SoundType::Bgm);
    // Cleared only after the music is chosen by it. From here on, CompleteChangeScene does nothing
    // until a new change starts.
    _targetSceneName.clear();
}

void GameSceneManager::OnComplete() {
    BlockInput(false);
    _sceneAnimator->Play("OnIdle");
}

bool GameSceneManager::IsChanging() const {
    // The input block doubles as the sign of a running change, so it must not be set for other
    // reasons.
    return _group->blocksPointer;
}

void GameSceneManager::BlockInput(bool block) {
    _group->interactable = _group->blocksPointer = block;
}

}  // namespace ww
