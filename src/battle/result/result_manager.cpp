/*
 * Fills and plays the result screen at the end of a battle. Init chooses between the default and
 * the gold layout, the setters write texts and cells into the chosen one, and Animation then
 * reveals its parts one after another. The setters therefore come after Init, and the item cells
 * must be in place before Animation, which walks over them. The reveals are kept in `_tweens` so
 * that Skip can finish them together.
 */
#include "battle/result/result_manager.h"

#include "battle/entity/enemy.h"
#include "battle/flow/game_management.h"
#include "battle/hud/pop.h"
#include "battle/pool/object_pool.h"
#include "battle/util/battle_sound.h"
#include "battle/util/clock_text.h"
#include "data/config/global_value.h"
#include "data/media/smart_localize_string_event.h"
#include "data/media/sprite_loader.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "progression/widgets/item_generator_cell.h"

namespace ww {
namespace {

constexpr int kPreparedCells = 25;

/// Always one decimal from a thousand on, cut and never rounded: "999", "1.0K", "999.9K".
std::string ShortGold(int amount) {
    if (amount < 1000) return std::to_string(amount);
    const char* unit = "KMB";
    int tenths = amount / 100;
    // Each turn drops three digits and moves to the next unit. 1,234,567 starts as 12345 tenths of
    // K and becomes 12 tenths of M, "1.2M". The largest 32-bit int takes two turns and gives
    // "2.1B", so the unit stays within the string.
    for (; tenths >= 10'000; tenths /= 1000) ++unit;
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, *unit);
}

}  // namespace

WW_COMPONENT(ResultManager);

void ResultManager::Widgets::Describe(Schema& schema) {
    schema.Field("root", root);
    schema.Field("popup", popup);
    schema.Field("exitButton", exitButton);
    schema.Field("clearImage", clearImage);
    schema.Field("failImage", failImage);
    schema.Field("stageNameText", stageNameText);
    schema.Field("goldResult", goldResult);
    schema.Field("killResult", killResult);
    schema.Field("itemParent", itemParent);
}

void ResultManager::Describe(Schema& schema) {
    schema.Required("default", _default);
    schema.Required("gold", _gold);
    schema.Field("skipButton", _skipButton);
    schema.Field("statButton", _statButton);
    schema.Field("notice", _notice);
    schema.Field("skipHint", _skipHint);
    schema.Field("itemPool", _itemPool);
    schema.Field("newText", _newText);
    schema.Field("timeText", _timeText);
    schema.Field("prevTimeText", _prevTimeText);
    schema.Field("prevTimeEvent", _prevTimeEvent);
    schema.Field("goldBossClearImage", _goldBossClearImage);
    schema.Field("goldBossFailImage", _goldBossFailImage);
    schema.Field("goldRewardImage", _goldRewardImage);
    schema.Field("goldRewardText", _goldRewardText);
    schema.Required("clearText", _clearText);
    schema.Required("rewardText", _rewardText);
    schema.Handler("Skip", this, &ResultManager::Skip);
}

void ResultManager::Init(float prevTime) {
    _prevResultTime = prevTime;
    // A negative previous time stands for a gold battle, which shows no times.
    _isGold = prevTime < 0;
    _default.root->SetActive(!_isGold);
    _gold.root->SetActive(_isGold);
    _notice->Self().SetActive(false);
    _itemPool->Init(kPreparedCells);
}

void ResultManager::SetFinalTime(int resultTime) {
    if (_isGold) return;
    _resultTime = resultTime;
    _timeText->SetText(ClockText(resultTime));
    // The old record is shown first; ShowSaved replaces it once the new one counts.
    ShowBestTime(_prevResultTime, false);
}

void ResultManager::ShowSaved() {
    // Only a strictly longer time is a record: after 120, another 120 changes nothing, and 121 is
    // marked as new.
    if (!_isGold && _prevResultTime < static_cast<float>(_resultTime))
        ShowBestTime(static_cast<float>(_resultTime), true);
}

void ResultManager::ShowBestTime(float seconds, bool isNew) {
    _prevTimeEvent->SetValue(SmartStringType::Value, ClockText(FloorToInt(seconds)));
    _newText->SetActive(isNew);
}

void ResultManager::SetStageResult(const std::string& stageName, bool isWin) {
    _isWin = isWin;
    Shown().clearImage->SetActive(isWin);
    Shown().failImage->SetActive(!isWin);
    // The stage is counted from 0 and shown from 1, so stage 0 reads as floor 1.
    Shown().stageNameText->SetArgument("floor", GlobalValue::Get().curContentStage + 1);
    Shown().stageNameText->SetKey("Stage", stageName);
    if (!_isGold) return;
    _goldBossClearImage->SetActive(isWin);
    _goldBossFailImage->SetActive(!isWin);
    _goldRewardImage->SetActive(isWin);
    _goldRewardText->SetText(Localization::Get(_clearText) + " " + Localization::Get(_rewardText));
}

void ResultManager::SetScore(int goldAmount, int killAmount) {
    Shown().goldResult->SetText(ShortGold(goldAmount));
    Shown().killResult->SetText(std::to_string(killAmount));
}

void ResultManager::SetItemData(const std::vector<ResultItemData>& items) {
    // Cells of an earlier call go back first, or they would stay in the row beside the new ones.
    _itemPool->ReturnAllObject();
    for (const ResultItemData& line : items) {
        auto& cell = _itemPool->GetObject<ItemGeneratorCell>({});
        // The pool makes cells its own children, so each one has to be moved into the layout on
        // show.
        cell.Self().SetParent(Shown().itemParent, Keep::Local);
        cell.PreInitCell(*_spriteLoader);
        cell.UpdateCell({.itemType = line.itemType, .itemId = line.itemID, .itemRank = line.itemTier}, line.itemAmount);
    }
}

Tween ResultManager::Reveal(Object& part, float delay, float seconds) {
    // Set at once and not by the tween, so that the part is hidden during its delay.
    SetScale(part, 0);
    return _tweens.emplace_back(PopIn(part, seconds, delay));
}

void ResultManager::Animation() {
    for (const auto& enemy : Battle().TargetEntity()) enemy->EmergencyStop();
    _skipButton->SetActive(true);
    SoundManager::Instance()->SetMuteSfx(true);

    const Widgets& shown = Shown();
    Reveal(*shown.clearImage, 0.5f);
    // Both pictures are revealed, though SetStageResult leaves one active. The sound hangs on just
    // one of the two tweens, so it is not started twice.
    Reveal(*shown.failImage, 0.5f).OnStart(this, [this] { PlayUiSound(_isWin ? "UI/Win" : "UI/Lose"); });
    Reveal(*shown.popup, 1);

    // `at` is the start of the next reveal in seconds. In a timed battle with 4 cells, the time
    // comes at 1.5, the record at 1.8, the new mark at 2, kills at 2.5, gold at 2.8, cells from
    // 3.2 to 3.35 and the buttons at 3.7.
    float at = 1.5f;
    if (!_isGold) {
        Reveal(_timeText->Self(), at);
        _prevTimeText->SetAlpha(0);
        _tweens.push_back(TweenAlpha(*_prevTimeText, 1, 0.3f).SetDelay(at + 0.3f).SetUnscaled());
        Reveal(*_newText, at + 0.5f);
        at += 1;
    }
    Reveal(shown.killResult->Self(), at);
    Reveal(shown.goldResult->Self(), at + 0.3f);
    at += 0.7f;
    // The exchange hands over the current start and moves `at` on by 0.05 s for the next cell.
    for (const auto& cell : shown.itemParent->Children()) Reveal(*cell, std::exchange(at, at + 0.05f), 0.15f);
    at += 0.3f;
    // Only a won gold battle has this step, which puts the buttons off by another 0.3 s.
    if (_isGold && _isWin) Reveal(*_goldRewardImage, std::exchange(at, at + 0.3f));
    Reveal(*_statButton, at);
    // The exit button is among the last parts to appear, so nothing is left to skip once it is
    // there.
    Reveal(*shown.exitButton, at).OnComplete(this, [this] { _skipButton->SetActive(false); });
}

void ResultManager::Skip() {
    // The list is taken out before the tweens complete, so a second skip finds it empty and a
    // callback cannot disturb the loop.
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Complete();
}

void ResultManager::ShowSaving() {
    ShowNotice({"InGame", "result_saving"});
}

void ResultManager::ShowUnsaved(const TextKey& why) {
    // The reason is filled in before the key that uses it is set and the notice appears.
    _notice->SetArgument("reason", Localization::Get(why));
    ShowNotice({"InGame", "result_unsaved"});
}

void ResultManager::ShowNotice(TextKey text) {
    _notice->SetKey(std::move(text));
    _notice->Self().SetActive(true);
    // The notice takes the place of the skip hint.
    _skipHint->SetActive(false);
}

}  // namespace ww
