/*
 * Shows the reward of the player's current stage and lets them claim it once it can be received.
 * `Refresh` derives the whole look from a fresh `StageProgress` and the stage's reward text:
 * items, sprites, glow, button and the line that says why nothing can be claimed. A claim changes
 * the items and the stage record locally, saves both, and on success redraws the popup and tells
 * the rest of the game by signals.
 */
#include "lobby/rewards/stage_reward_popup.h"

#include "backend/items/item_data_manager.h"
#include "backend/signals.h"
#include "data/config/names.h"
#include "data/setting/stage_setting.h"
#include "engine/async/signal_bus.h"
#include "engine/scene/schema.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "foundation/utils/value_extensions.h"
#include "lobby/stages/stage_progress.h"
#include "lobby/widgets/item_row.h"

namespace ww {

WW_COMPONENT(StageRewardPopup);

void StageRewardPopup::SpritePair::Describe(Schema& schema) {
    schema.Field("image", image);
    schema.Required("idle", idle);
    schema.Required("claimable", claimable);
}

void StageRewardPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Required("spritePairs", _spritePairs);
    schema.Field("glowObjects", _glowObjects);
    schema.Field("receiveButton", _receiveButton);
    schema.Field("cannotReceiveText", _cannotReceiveText);
    schema.Field("title", _title);
    schema.Field("items", _items);
    schema.Handler("OnPressedReceiveButton", this, &StageRewardPopup::OnPressedReceiveButton);
}

void StageRewardPopup::ShowWill() {
    PopupBase2::ShowWill();
    Refresh();
}

void StageRewardPopup::Refresh() {
    const StageProgress progress(*_player);
    // A chart from the service that lacks the stage's row; the box then says so, and offers nothing.
    const std::string* reward = _stageSetting->GetStageReward(progress.stage);
    // An empty list clears the items of an earlier stage when the reward can't be read.
    _items->Show(reward ? RogueLikeUtil::GetItemList(*reward) : ItemList());

    const bool claimable = reward && progress.CanReceiveReward();
    for (const SpritePair& pair : _spritePairs) pair.image->SetSprite(claimable ? pair.claimable : pair.idle);
    for (const Ref<Object>& glow : _glowObjects) glow->SetActive(claimable);
    _receiveButton->SetActive(claimable);
    _cannotReceiveText->Self().SetActive(!claimable);
    // The first reason that fits wins: an unreadable reward comes before a taken one, and a stage
    // not cleared is what remains. When the reward is claimable the line is hidden, so its entry
    // doesn't matter.
    _cannotReceiveText->SetEntry(!reward                           ? "stageReward_Unreadable"
                                 : progress.record.isReceiveReward ? "stageReward_Taken"
                                                                   : "stageReward_NotCleared");
    _title->SetColor(ColorExtensions::ToColor(claimable ? "#BFFFAE" : "#E7F1FB"));
}

void StageRewardPopup::OnPressedReceiveButton() {
    const StageProgress progress(*_player);
    const std::string* text = _stageSetting->GetStageReward(progress.stage);
    // Checked again on the press, as the state may have changed since the last `Refresh`.
    if (!text || !progress.CanReceiveReward()) return;

    const ItemCounts reward = RogueLikeUtil::GetItemCounts(*text);
    // The reward popup later shows this result and not the chart's `reward`.
    const ItemCounts granted = _itemDataManager->AddItemValues(reward);
    std::vector<PlayerStageData>& records = _player->stageDataList;
    // Makes room for the stage's index without ever shortening the list: 3 records and stage 5
    // give 6, while 8 records stay 8.
    records.resize(std::max<size_t>(records.size(), progress.stage + 1));
    records[progress.stage].isReceiveReward = true;
    // Registered before `UpdateTable`, so that the mark is saved along with the items.
    _itemDataManager->AddTransactionUpdate(TableNames::player, {PlayerParam::stageDataList});

    _signalBus->Fire(LoadingSignal{true});
    _itemDataManager->UpdateTable(true)
        .Finally(this, [this] { _signalBus->Fire(LoadingSignal{false}); })
        .Then(this, [this, granted] {
            // The record is marked by now, so this redraw takes the button away before the reward
            // is shown.
            Refresh();
            _signalBus->Fire(NotiSignal{NotiType::StageRewardBox, false});
            _signalBus->Fire(RewardDictionarySignal{granted});
            _signalBus->Fire<BattleSceneRefreshSignal>();
        });
}

}  // namespace ww
