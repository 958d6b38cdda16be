/*
 * Lets the player pick a floor and pay one of the day's entries to start it. Init, the arrows and
 * the entrance share GlobalValue::curContentStage, which Select alone writes here. The entrance
 * counts the entry and the quest in the models first, then writes them in a transaction; the scene
 * changes only once that has succeeded, and a failure puts both counts back.
 */
#include "lobby/content/content_popup.h"

#include <algorithm>

#include "backend/models/daily_model.h"
#include "backend/models/player_model.h"
#include "backend/models/quest_model.h"
#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "battle/util/in_game_util.h"
#include "data/config/global_value.h"
#include "data/config/names.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "foundation/ui/scene_changer.h"
#include "lobby/content/content_lists.h"
#include "lobby/daily/daily_manager.h"

namespace ww {

WW_COMPONENT(ContentPopup);

void ContentPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("rewardScrollView", _rewardScrollView);
    schema.Field("stageScrollView", _stageScrollView);
    schema.Field("backArrow", _backArrow);
    schema.Field("forwardArrow", _forwardArrow);
    schema.Handler("OnPressedArrowButton", this, &ContentPopup::OnPressedArrowButton);
    schema.Handler("OnPressedEntranceButton", this, &ContentPopup::OnPressedEntranceButton);
}

void ContentPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _rewardScrollView->PreInit();
    _stageScrollView->PreInit();
}

void ContentPopup::Init(ContentType type) {
    // Stages() looks the floors up by _type, so it must be set before Select.
    _type = type;
    Select(_player->contentMaxStageDic.At(type));
    // Takes the floor that Select has clamped, not the player's stored maximum, which may lie past
    // the last floor.
    _stageScrollView->Init(static_cast<int>(Stages().size()), GlobalValue::Get().curContentStage);
}

void ContentPopup::OnPressedArrowButton(bool isNext) {
    Select(GlobalValue::Get().curContentStage + (isNext ? 1 : -1));
    // Step clamps to the same range as Select, which keeps the marked row and the chosen floor
    // equal.
    _stageScrollView->Step(isNext);
}

void ContentPopup::Select(int stage) {
    const int last = static_cast<int>(Stages().size()) - 1;
    // Needs at least one floor, since the upper bound would otherwise be -1. ContentTab checks the
    // floors before it opens the popup.
    stage = GlobalValue::Get().curContentStage = std::clamp(stage, 0, last);
    _rewardScrollView->Init(Stages()[stage]);
    _backArrow->SetActive(stage > 0);
    // With 10 floors the last index is 9. A maximum of 3 hides the arrow at index 3, a maximum of
    // 12 at index 9.
    _forwardArrow->SetActive(stage < std::min(_player->contentMaxStageDic.At(_type), last));
}

void ContentPopup::OnPressedEntranceButton() {
    if (!_sceneChanger) return;
    // Comes before the count is read, so that the limit is tested against the day as TurnDay
    // leaves it.
    _dailyManager->TurnDay();
    const int entries = _daily->dailyGoldDungeonCount.Value();
    // Counts 0 and 1 may enter; 2 gets the notice.
    if (entries >= kDailyEntries) return _signalBus->Fire(SystemSignal{"system_Content_Count"});

    _signalBus->Fire(LoadingSignal{true});
    constexpr auto kQuest = DailyQuestType::GoldDungeonPlay;
    // Kept from before the increase, so that the failure branch can restore this very value.
    const int plays = _quest->dailyQuestDic.At(kQuest);
    _daily->dailyGoldDungeonCount = entries + 1;
    _quests->AddDailyQuestValue(kQuest, 1, false);
    _tables->QueueColumns(TableNames::daily, {dailyParam::dailyGoldDungeonCount});
    _tables->RunTransactionWrite()
        .Finally(this, [this] { _signalBus->Fire(LoadingSignal{false}); })
        .Then(this,
              [this] {
                  GlobalValue::Get().stageType = InGameUtil::ContentTypeToStageType(_type);
                  _sceneChanger->StartChangeScene("V2");
              })
        .Catch(this, [=, this](const std::exception& error) {
            _signalBus->Fire(FailedRequestSignal(error));
            // Both counts were raised before the write, so the entry the service did not take is
            // given back here.
            _quest->dailyQuestDic.At(kQuest) = plays;
            _daily->dailyGoldDungeonCount = entries;
        });
}

}  // namespace ww
