#pragma once

#include "engine/async/container.h"
#include "engine/render/sprite.h"
#include "lobby/main/main_scene_tab.h"

namespace ww {

class ConsumableModel;
class DailyManager;
class Image;
class ItemDataManager;
class PlayerModel;
class PopupManager2;
class QuestManager;
class QuestModel;
class SceneChanger;
class SignalBus;
class StageClearRewardGauge;
class StageSelector;
class Text;
struct StageProgress;
struct StageSetting;

/// The home tab: chooses a main stage and starts its battle, and holds the shortcuts to most popups. Every refresh also
/// checks whether a new day has begun.
class BattleTab final : public MainSceneTab {
public:
    void Describe(Schema& schema) override;
    void PreInit() override;
    void Init() override;

    void Refresh();

    void OnPressedBattleButton();
    void OnPressedAttendanceButton();
    /// Or says that the service's quests cannot be read.
    void OnPressedQuestButton();
    void OnPressedPopupButton(const std::string& name);

private:
    void ShowRecord(const StageProgress& progress);
    void ShowClearReward(const StageProgress& progress);
    void TakeInput(bool take);

    int _energyPrice = 5;
    Ref<StageSelector> _stageSelector;
    Ref<StageClearRewardGauge> _clearRewardGauge;
    Ref<Text> _surviveTimeText, _energyPriceText;
    /// The box's plate and the box; their sprites before, and after, the reward is taken.
    std::vector<Ref<Image>> _stageRewardImages;
    std::vector<Sprite> _stageRewardSprites;
    Ref<Object> _stageRewardCheckGameObject, _gameStartButtonObject, _adminButtonObject;

    Inject<PlayerModel> _player;
    Inject<ConsumableModel> _consumable;
    Inject<QuestModel> _quest;
    Inject<StageSetting> _stageSetting;
    Inject<ItemDataManager> _items;
    Inject<QuestManager> _quests;
    Inject<DailyManager> _dailyManager;
    Inject<PopupManager2> _popups;
    Inject<SceneChanger> _sceneChanger;
    Inject<SignalBus> _signals;
};

}  // namespace ww
