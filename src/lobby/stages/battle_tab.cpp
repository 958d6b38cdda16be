/*
 * Shows the stage selected in GlobalValue::curStage and starts its battle. PreInit chooses the
 * first stage and subscribes Refresh to the signal that the stage arrows fire, so each step
 * redraws the record and the reward box. Starting a battle changes energy and the quest count in
 * memory, sends both together, and then either changes the scene or restores both numbers.
 */
#include "lobby/stages/battle_tab.h"

#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/models/quest_model.h"
#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "battle/util/clock_text.h"
#include "data/config/local_config.h"
#include "data/item/item_util.h"
#include "data/setting/stage_setting.h"
#include "engine/async/signal_bus.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/popups/popup_manager2.h"
#include "foundation/screens/screen_base.h"
#include "foundation/ui/scene_changer.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/mail/post_popup.h"
#include "lobby/quests/quest_popup.h"
#include "lobby/stages/stage_clear_reward_gauge.h"
#include "lobby/stages/stage_progress.h"
#include "lobby/stages/stage_selector.h"
#include "lobby/system/system_popup.h"

namespace ww {

WW_COMPONENT(BattleTab);

void BattleTab::Describe(Schema& schema) {
    schema.Field("energyPrice", _energyPrice);
    schema.Field("energyPriceText", _energyPriceText);
    schema.Field("stageSelector", _stageSelector);
    schema.Field("clearRewardGauge", _clearRewardGauge);
    schema.Field("surviveTimeText", _surviveTimeText);
    schema.Required("stageRewardImages", _stageRewardImages);
    schema.Required("stageRewardSprites", _stageRewardSprites);
    schema.Field("stageRewardCheckGameObject", _stageRewardCheckGameObject);
    schema.Field("gameStartButtonObject", _gameStartButtonObject);
    schema.Field("adminButtonObject", _adminButtonObject);
    schema.Handler("OnPressedBattleButton", this, &BattleTab::OnPressedBattleButton);
    schema.Handler("OnPressedAttendanceButton", this, &BattleTab::OnPressedAttendanceButton);
    schema.Handler("OnPressedQuestButton", this, &BattleTab::OnPressedQuestButton);
    schema.Handler("OnPressedPopupButton", this, &BattleTab::OnPressedPopupButton);
}

void BattleTab::PreInit() {
    MainSceneTab::PreInit();
    // Starts at the furthest stage reached, but never past the last one. If maxStage is one more
    // than LocalConfig::MaxStage, the last stage is selected and StageProgress counts it as
    // cleared.
    const int stage = GlobalValue::Get().curStage = std::min(_player->maxStage, LocalConfig::MaxStage);
    // Reads curStage for the lock and the title, so it has to follow the assignment above.
    _stageSelector->PreInit();
    _stageSelector->ChangeBackgroundImage(stage);
    _energyPriceText->SetText(std::to_string(_energyPrice));
    if (!Device::Get().developer) _adminButtonObject->Destroy();
    _signals->Subscribe<BattleSceneRefreshSignal>(this, &BattleTab::Refresh);
}

void BattleTab::Init() {
    MainSceneTab::Init();
    Refresh();
}

void BattleTab::Refresh() {
    _sceneChanger->CompleteChangeScene();
    _dailyManager->CheckTimeAndShowPopup();

    // Built anew at each refresh because the arrows move curStage, and shared so that the record
    // and the reward describe the same stage.
    const StageProgress progress(*_player);
    _gameStartButtonObject->SetActive(progress.isPlayable);
    ShowRecord(progress);
    ShowClearReward(progress);

    // For their red dots.
    _popups->GetPopup<PostPopup>().RefreshMail(false);
    // Quests that cannot be read are left alone here; OnPressedQuestButton makes the same test
    // before it shows them.
    if (QuestPopup& quests = _popups->GetPopup<QuestPopup>(); quests.IsReadable()) quests.Init(QuestTabType::Daily);
}

void BattleTab::ShowRecord(const StageProgress& progress) {
    const int seconds = progress.record.totalSecond;
    const int length = _stageSetting->stageTimeList.at(progress.stage);
    // The casts keep the fraction: 450 of 900 seconds gives 0.5, where whole numbers would give 0.
    _clearRewardGauge->UpdateGauge(static_cast<float>(seconds) / static_cast<float>(length));
    _surviveTimeText->SetText(ClockText(seconds));
}

void BattleTab::ShowClearReward(const StageProgress& progress) {
    const bool taken = progress.record.isReceiveReward;
    _stageRewardCheckGameObject->SetActive(taken);
    // The sprites are listed as one full set for before, then one for after. With two images, an
    // untaken reward uses sprites 0 and 1, and a taken one uses 2 and 3.
    size_t sprite = taken ? _stageRewardImages.size() : 0;
    for (const Ref<Image>& image : _stageRewardImages) image->SetSprite(_stageRewardSprites.at(sprite++));
    Image& box = *_stageRewardImages.back();
    // Grey covers two cases: the stage is not cleared yet, or its reward is already taken.
    box.grey = progress.CanReceiveReward() ? 0 : 1;
    // Fits the box to the sprite it has just been given, so this has to come after the loop.
    box.SetNativeSize();
}

void BattleTab::OnPressedBattleButton() {
    // Remembered, like plays below, so that a failed request can put the old number back.
    const int energy = _consumable->energy.Value();
    if (energy < _energyPrice) return _signals->Fire(SystemSignal{SystemPopupName::Energy});

    // Keeps a second press from paying again while the request is under way. Only the failure path
    // gives input back, as success goes on to another scene.
    TakeInput(false);
    // Comes before plays is read, so that the number kept for a failure is from after any change
    // of day.
    _dailyManager->TurnDay();
    constexpr auto kQuest = DailyQuestType::MainStagePlay;
    const int plays = _quest->dailyQuestDic.At(kQuest);
    // Spending is adding a negative amount: at a price of 5, 7 energy becomes 2. UpdateTable sends
    // the change below.
    _items->AddItemValue(ItemUtil::GetItemId(ItemType::Energy), -_energyPrice);
    // Counted in the same transaction as the energy, so that a start that fails counts nothing.
    _quests->AddDailyQuestValue(kQuest, 1, false);
    _items->UpdateTable(true)
        .Then(this,
              [this] {
                  // Set once the payment has succeeded and before the scene change begins.
                  GlobalValue::Get().stageType = StageType::Default;
                  _sceneChanger->StartChangeScene("V2");
              })
        .Catch(this, [=, this](const std::exception& error) {
            TakeInput(true);
            _consumable->energy = energy;
            _quest->dailyQuestDic.At(kQuest) = plays;
            _signals->Fire(FailedRequestSignal(error));
        });
}

void BattleTab::TakeInput(bool take) {
    // Takes the group of the whole screen around this tab, so controls outside the tab are blocked
    // too.
    CanvasGroup& mainScreenGroup = *Self().GetInParent<ScreenBase>()->canvasGroup;
    mainScreenGroup.interactable = mainScreenGroup.blocksPointer = take;
}

void BattleTab::OnPressedAttendanceButton() {
    _dailyManager->ShowAttendancePopup(_dailyManager->CheckCanReceive());
}

void BattleTab::OnPressedQuestButton() {
    if (!_popups->GetPopup<QuestPopup>().IsReadable()) return _signals->Fire(SystemSignal{"system_QuestsUnreadable"});
    _popups->ShowPopup<QuestPopup>();
}

// The popup is chosen by name, so one handler can serve many buttons.
void BattleTab::OnPressedPopupButton(const std::string& name) {
    _popups->ShowPopup(name);
}

}  // namespace ww
