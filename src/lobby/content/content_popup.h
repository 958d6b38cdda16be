/*
 * Declares the floor chooser, which is opened by ContentTab and needs Init after each showing to
 * bind it to a content. The chosen floor is held in GlobalValue, so the popup itself stores only
 * the content type.
 */
#pragma once

#include "data/setting/content_setting.h"
#include "foundation/popups/popup_base2.h"

namespace ww {

class BackEndTableManager;
class ContentRewardScrollView;
class ContentStageScrollView;
class DailyManager;
class DailyModel;
class PlayerModel;
class QuestManager;
class QuestModel;
class SceneChanger;

/// The door of the gold dungeon: chooses `GlobalValue::curContentStage` and enters it.
class ContentPopup final : public PopupBase2 {
public:
    // ContentCell reads it too, for the entries left on its card, so both follow one limit.
    static constexpr int kDailyEntries = 2;

    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;

    /// Selects the highest floor that is open.
    void Init(ContentType type);
    void OnPressedArrowButton(bool isNext);
    void OnPressedEntranceButton();

private:
    // Follows _type, and at() demands that the content has an entry in the setting.
    const std::vector<ContentStageInfo>& Stages() const { return _contentSetting->contentStageInfoDic.At(_type); }
    // Clamps the floor to the list, then brings the rewards and arrows in line with it.
    void Select(int stage);

    Ref<ContentRewardScrollView> _rewardScrollView;
    Ref<ContentStageScrollView> _stageScrollView;
    Ref<Object> _backArrow, _forwardArrow;

    Inject<PlayerModel> _player;
    Inject<DailyModel> _daily;
    Inject<QuestModel> _quest;
    Inject<ContentSetting> _contentSetting;
    Inject<QuestManager> _quests;
    Inject<DailyManager> _dailyManager;
    Inject<BackEndTableManager> _tables;
    Inject<SceneChanger> _sceneChanger;

    ContentType _type = {};
};

}  // namespace ww
