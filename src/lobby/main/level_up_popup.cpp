/*
 * Level-ups collect in a list until the popup closes, which grants their summed rewards and starts
 * the table update that carries the new level. `SetData` refills the cells at once, while showing
 * the popup hides them until the opening is done. On closing, and when a request is withdrawn, the
 * list is first trimmed to the level that the player still holds. If the update fails, the level
 * returns to where the first entry began.
 */
#include "lobby/main/level_up_popup.h"

#include "backend/items/item_data_manager.h"
#include "backend/models/player_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/level_data.h"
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
    // `ExpToLevel` counts one lower than the player's level: a result of 7 is stored as reached
    // level 8.
    _levelUps.push_back({rewards, level, LevelData::ExpToLevel(exp) + 1, preExp, exp});
    ShowLevelUps();
}

void LevelUpPopup::ShowWithdrawn() {
    KeepLevelsHeld();
    ShowLevelUps();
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
    // Levels may have been taken back while the popup was open. If no entry survives the trim,
    // closing grants and writes nothing.
    KeepLevelsHeld();
    if (_levelUps.empty()) return;
    _items->AddItemValues(Rewards());
    // Emptied before the request goes out, so closing again cannot grant the same rewards twice,
    // and level-ups that arrive meanwhile start a list of their own.
    const std::vector<LevelUp> levelUps = std::exchange(_levelUps, {});
    _tables->QueueColumns(TableNames::player, {PlayerParam::level});
    _quests->SetAchievementValue(AchievementType::UserLevel, _player->level, false);

    const int from = levelUps.front().level;
    // The values are copied now, because the answer comes later, when the player's level may have
    // moved on.
    const auto log = [this, from, to = _player->level, preExp = levelUps.front().preExp,
                      exp = levelUps.back().exp](bool success) { _log->Log_LevelUp(from, to, preExp, exp, success); };
    _items->UpdateTable(true)
        .Then(this, [log] { log(true); })
        .Catch(this, [this, log, from](const std::exception& error) {
            _signalBus->Fire(FailedRequestSignal(error));
            log(false);
            _player->level = from;
        });
}

void LevelUpPopup::KeepLevelsHeld() {
    // Levels go back when a mail claim that gave them is refused, whether or not they were shown.
    const int held = _player->level;
    for (LevelUp& levelUp : _levelUps) {
        if (levelUp.reached <= held) continue;
        // Every level pays alike, so those still held pay their share.
        const int kept = std::max(held - levelUp.level, 0), gained = levelUp.reached - levelUp.level;
        // Going from level 5 to 8 for 30 items with level 6 still held: kept is 1 and gained 3, so
        // 30 * 1 / 3 leaves 10. Dividing kept by gained first would give 0 in integers.
        for (auto& [itemId, count] : levelUp.rewards) count = count * kept / gained;
        levelUp.reached = levelUp.level + kept;
        levelUp.exp = _player->exp.Value();
    }
    // Entries that lost all their levels go, so that an empty list means there is nothing to
    // grant.
    std::erase_if(_levelUps, [](const LevelUp& levelUp) { return levelUp.reached == levelUp.level; });
}

ItemCounts LevelUpPopup::Rewards() const {
    ItemCounts rewards;
    for (const LevelUp& levelUp : _levelUps)
        for (const auto& [itemId, count] : levelUp.rewards) ItemUtil::ContainCheckAdd(rewards, itemId, count);
    return rewards;
}

void LevelUpPopup::ShowLevelUps() {
    _quickGenerateScrollView->Init(Rewards());
    ShowLevel();
}

void LevelUpPopup::ShowLevel() {
    _levelText->SetText(std::to_string(_player->level));
}

}  // namespace ww
