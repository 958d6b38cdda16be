#pragma once

#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "foundation/popups/popup_base2.h"
#include "lobby/widgets/popup_header.h"

namespace ww {

class AchievementScrollView;
class DailyManager;
class DailyQuestRewardArea;
class DailyQuestScrollView;
class ItemToastPopup;
class LocalizedText;
class MainScreen;

/// The daily quests with their reward boxes, and the achievements. It also keeps the quests' red dot, for which the
/// battle tab calls `Init` while it is closed.
class QuestPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;

    /// Selects the tab and reads it from the model again.
    void Init(QuestTabType headerType);
    /// Whether the service's charts have a row for each quest; else logs what they lack.
    bool IsReadable() const;

private:
    bool HasClaim(QuestTabType tab) const;
    void ShowRedDots();
    void ShowTimeLeft();
    void ShowDailyQuests();
    void ShowAchievements();

    /// When the day has turned since the popup was shown, the press takes nothing of yesterday's: the popup shows
    /// today's quests and says so. True then.
    bool TurnedDay();
    void OnPressedReceiveAll();
    void DailyQuestReceive(const DailyQuestReceiveSignal& signal);
    void DailyRewardReceive(const OnPressedDailyRewardCellSignal& signal);
    /// Leaves for the place where the quest is done.
    void GoTo(DailyQuestType type);

    /// Both by `QuestTabType`.
    PopupTabs _tabs;
    std::vector<Ref<Object>> _notis;
    Ref<DailyQuestScrollView> _dailyQuestScrollView;
    Ref<AchievementScrollView> _achievementScrollView;
    Ref<DailyQuestRewardArea> _dailyQuestRewardArea;
    Ref<ItemToastPopup> _itemToastPopup;
    Ref<Image> _allButtonImage;
    /// With something to take, and without.
    std::vector<Sprite> _allButtonDimmingSprites;
    Ref<LocalizedText> _timeText;

    Inject<QuestModel> _quest;
    Inject<QuestSetting> _setting;
    Inject<QuestManager> _quests;
    Inject<DailyManager> _dailyManager;
    Inject<BackEndUtilManager> _clock;
    Inject<MainScreen> _mainScreen;

    QuestTabType _headerType = QuestTabType::Daily;
};

}  // namespace ww
