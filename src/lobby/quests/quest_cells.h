#pragma once

#include "backend/models/quest_model.h"
#include "engine/async/container.h"
#include "lobby/widgets/cell_list.h"
#include "lobby/widgets/reward_box_area.h"

namespace ww {

class ItemGeneratorCell;
class LocalizedText;
class QuestManager;
class SignalBus;
class SpriteLoader;
struct ItemSetting;

/// What the rows of both quest lists have: a task, how far it has come, its reward and a button.
class QuestCell : public Component {
public:
    void Describe(Schema& schema) override;

protected:
    void ShowTask(std::string entry, int value, int goal);
    void ShowReward(const std::string& itemId, int count);
    void ShowButton(const char* caption, bool isClaimSkin, bool isReceived);
    virtual void OnPressedButton() = 0;

    Ref<Image> _buttonImage;
    Inject<QuestSetting> _setting;
    Inject<QuestManager> _quests;
    Inject<SignalBus> _signals;

private:
    Ref<LocalizedText> _descText, _buttonText;
    Ref<Text> _gaugeText;
    Ref<Image> _gaugeFill;
    Ref<ItemGeneratorCell> _rewardCell;
    /// To go there, and to claim.
    std::vector<Sprite> _buttonSprites;
    Ref<Object> _dimming;
    Inject<ItemSetting> _itemSetting;
    Inject<SpriteLoader> _spriteLoader;
};

class DailyQuestCell final : public QuestCell {
public:
    /// A quest and its progress.
    using Row = std::pair<DailyQuestType, int>;
    static constexpr const char* kPointItem = "item_missionPoint";

    void UpdateCell(const Row& row);

private:
    void OnPressedButton() override;

    DailyQuestType _type = {};
    Inject<QuestModel> _quest;
};

class AchievementCell final : public QuestCell {
public:
    using Row = std::pair<AchievementType, AchievementData>;

    void UpdateCell(const Row& row);

private:
    void OnPressedButton() override;

    Row _row;
};

class DailyQuestScrollView final : public CellList<DailyQuestCell> {};
class AchievementScrollView final : public CellList<AchievementCell> {};

/// The day's mission points, and the boxes that they open.
class DailyQuestRewardArea final : public RewardBoxArea {
public:
    void UpdateGauge(int points);

private:
    void OnPressedBox(int index, float x) override;

    Inject<QuestModel> _quest;
    Inject<QuestSetting> _setting;
    Inject<QuestManager> _quests;
    Inject<SignalBus> _signals;
};

}  // namespace ww
