#include "lobby/main/level_up_popup.h"

#include "backend/items/item_data_manager.h"
#include "backend/models/player_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/names.h"
#include "data/item/item_util.h"
#include "data/media/sound_manager.h"
#include "engine/async/signal_bus.h"
#include "engine/motion/animator.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "lobby/widgets/quick_generate_scroll_view.h"

namespace ww {

WW_COMPONENT(LevelUpPopup);

void LevelUpPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    schema.Field("animator", _animator);
    schema.Field("levelText", _levelText);
    schema.Field("quickGenerateScrollView", _quickGenerateScrollView);
}

void LevelUpPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _quickGenerateScrollView->PreInit();
}

void LevelUpPopup::SetData(const ItemCounts& rewards, int level, int preExp, int exp) {
    if (_itemDic.Empty()) {
        _level = level;
        _preExp = preExp;
    }
    _exp = exp;
    for (const auto& [itemId, count] : rewards) ItemUtil::ContainCheckAdd(_itemDic, itemId, count);
    _quickGenerateScrollView->Init(_itemDic);
    ShowLevel();
}

void LevelUpPopup::ShowWill() {
    PopupBase2::ShowWill();
    ShowLevel();
    _quickGenerateScrollView->HideCells();
    _animator->Restart("LevelUp");
    SoundManager::Instance()->Play("Lobby/LevelUp_Scene", SoundManager::SoundType::Effect2D);
}

void LevelUpPopup::ShowDone() {
    PopupBase2::ShowDone();
    _quickGenerateScrollView->PopIn();
}

void LevelUpPopup::HideWill() {
    PopupBase2::HideWill();
    if (_itemDic.Empty()) return;
    const ItemCounts rewards = std::exchange(_itemDic, {});
    // Levels taken back while it was shown, as by a mail claim that the service refused, earn nothing.
    if (_player->level <= _level) return;
    _items->AddItemValues(rewards);
    _tables->QueueColumns(TableNames::player, {PlayerParam::level});
    _quests->SetAchievementValue(AchievementType::UserLevel, _player->level, false);

    const auto log = [this, from = _level, to = _player->level, preExp = _preExp, exp = _exp](bool success) {
        _log->Log_LevelUp(from, to, preExp, exp, success);
    };
    _items->UpdateTable(true).Then(this, [log] { log(true); }).Catch(this, [this, log, from = _level] {
        _signalBus->Fire(kNetworkErrorSignal);
        log(false);
        _player->level = from;
    });
}

void LevelUpPopup::ShowLevel() {
    _levelText->SetText(std::to_string(_player->level));
}

}  // namespace ww
