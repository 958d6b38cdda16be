/*
 * Draws quest rows and the daily reward gauge, and turns presses into signals without changing
 * progress itself. Both kinds of row work out their goal and state, then pass through the shared
 * steps for task, reward and button. Rows are drawn from the data handed in, but a press consults
 * the current model, since a drawn row can be out of date. The reward area takes its points from
 * the caller and the state of its boxes from the quest rules and model.
 */
#include "lobby/quests/quest_cells.h"

#include <algorithm>

#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "data/config/local_config.h"
#include "data/media/sprite_loader.h"
#include "data/setting/item_setting.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "foundation/bignum/big_double_extensions.h"
#include "progression/widgets/item_generator_cell.h"

namespace ww {
namespace {

// Points that fill the gauge, and the mark of the last box.
constexpr int kFullGauge = 100;

}  // namespace

WW_COMPONENT(DailyQuestCell);
WW_COMPONENT(AchievementCell);
WW_COMPONENT(DailyQuestScrollView);
WW_COMPONENT(AchievementScrollView);
WW_COMPONENT(DailyQuestRewardArea);

void QuestCell::Describe(Schema& schema) {
    schema.Field("descText", _descText);
    schema.Field("gaugeText", _gaugeText);
    schema.Field("gaugeFill", _gaugeFill);
    schema.Field("rewardCell", _rewardCell);
    schema.Field("buttonImage", _buttonImage);
    schema.Field("buttonText", _buttonText);
    schema.Required("buttonSprites", _buttonSprites);
    schema.Field("dimming", _dimming);
    schema.Handler("OnPressedButton", this, &QuestCell::OnPressedButton);
}

void QuestCell::ShowTask(std::string entry, int value, int goal) {
    _descText->SetKey("UI", std::move(entry));
    _descText->SetArgument("value", goal);
    _gaugeText->SetText(fmt::format("{}/{}", BigDoubleExtensions::IntToShortString(value),
                                    BigDoubleExtensions::IntToShortString(goal)));
    // Without the casts, integer division would keep the gauge empty until the goal: 3 of 10 has
    // to give 0.3. The goal must be above zero.
    _gaugeFill->SetFillAmount(static_cast<float>(value) / static_cast<float>(goal));
}

void QuestCell::ShowReward(const std::string& itemId, int count) {
    _rewardCell->PreInitCell(*_spriteLoader);
    _rewardCell->UpdateCell(_itemSetting->GetItemData(itemId), count);
}

void QuestCell::ShowButton(const char* caption, bool isClaimSkin, bool isReceived) {
    _buttonText->SetKey("UI", isReceived ? "quest_Received" : caption);
    _buttonImage->SetSprite(_buttonSprites.at(isClaimSkin));
    // Grey and dimming are written in both cases, so a cell given another row does not keep the
    // look of the last one.
    _buttonImage->grey = isReceived ? 1 : 0;
    _dimming->SetActive(isReceived);
}

void DailyQuestCell::UpdateCell(const Row& row) {
    const auto [type, progress] = row;
    const auto [goal, points] = _setting->dailyQuestInfoDic.At(type);
    // `kClaimed` is a marker stored in place of the progress, so it is tested by itself and the
    // goal is shown instead: a claimed quest with goal 10 reads 10/10.
    const bool isClaimed = progress == QuestModel::kClaimed, isFinished = progress >= goal;
    _type = type;
    // The name of the enum value is part of the text key, so renaming the value also changes which
    // text is looked up.
    ShowTask("quest_Daily_" + ToString(type), isClaimed ? goal : progress, goal);
    ShowReward(kPointItem, points);
    ShowButton(isFinished ? "Claim" : "quest_Go", isFinished, isClaimed);
}

void DailyQuestCell::OnPressedButton() {
    // A claimed quest ignores the press. Otherwise the signal goes out either way, and its flag
    // tells whether there is a reward to claim or the quest is still open.
    if (_quest->dailyQuestDic.At(_type) == QuestModel::kClaimed) return;
    _signals->Fire(DailyQuestReceiveSignal{_type, _quests->CanReceiveDailyQuest(_type)});
}

void AchievementCell::UpdateCell(const Row& row) {
    // The row is copied because a later press needs it; the names refer to that copy.
    const auto& [type, data] = _row = row;
    const int goal = _setting->GetAchievementGoalValue(type, data.level);
    ShowTask("quest_Achievement_" + ToString(type), data.value, goal);
    for (const auto& [itemId, count] : _setting->achievementInfoDic.At(type).RewardDic) ShowReward(itemId, count);
    // The highest level counts as received, as no further goal follows it.
    ShowButton("Claim", true, _setting->MaxLvCheck(type, data.level));
    // Has to follow `ShowButton`, which sets the grey itself. An unfinished achievement gets a
    // grey button but, unlike a received one, no dimming.
    if (data.value < goal) _buttonImage->grey = 1;
}

void AchievementCell::OnPressedButton() {
    // Asks the model, not the row: after "claim all" the rows stand until the write has been answered.
    if (_quests->CanReceiveAchievement(_row.first))
        _signals->Fire(AchievementReceiveSignal{_row.first, _row.second.level});
}

void DailyQuestRewardArea::UpdateGauge(int points) {
    ShowProgress(fmt::format("{}/<color=#AEFF00>{}</color>", points, kFullGauge),
                 static_cast<float>(points) / kFullGauge);
    constexpr int boxes = LocalConfig::DailyQuestRewardBoxes;
    // The loop below indexes the cells by box, so a layout with a different number is stopped
    // here.
    if (std::ssize(_rewardCells) != boxes)
        Fail("rewardCells: {} boxes, but the daily quests have {}", _rewardCells.size(), boxes);
    for (int box = 0; box < boxes; ++box) {
        // Marks are spread evenly: four boxes would stand at 25, 50, 75 and 100. Multiplying
        // before dividing puts the last one at exactly 100.
        _rewardCells[box]->SetMark(kFullGauge * (box + 1) / boxes);
        // A box whose reward the service's chart lacks cannot be opened.
        _rewardCells[box]->UpdateCell(_quests->CanReceiveDailyReward(box) && _setting->GetDailyReward(box),
                                      std::ranges::count(_quest->dailyQuestRewardList, box) > 0);
    }
}

void DailyQuestRewardArea::OnPressedBox(int index, float x) {
    _signals->Fire(OnPressedDailyRewardCellSignal{index, x});
}

}  // namespace ww
