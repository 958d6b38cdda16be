/*
 * Builds up a reward with time and pays it out. UpdateGeneratorItem recomputes gold and experience
 * from the whole time since the last claim, rolls boxes for the steps since the last check and
 * writes the result. ReceiveItem grants that stored fill, empties it and restarts its time, and
 * puts both back if the save fails. Quick generation is separate: it grants a set span at once and
 * leaves the fill alone.
 */
#include "backend/rules/item_generator_manager.h"

#include <algorithm>
#include <utility>

#include "backend/items/item_data_manager.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/models/upgrade_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/online/back_end_util_manager.h"
#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/local_config.h"
#include "data/item/item_util.h"
#include "engine/core/random.h"

namespace ww {
namespace {

// A step's chance of each box, in thousandths.
constexpr int kEquipmentChance = 150;
constexpr int kScrollChance = 500;

const std::string kGold = ItemUtil::GetItemId(ItemType::Gold);
const std::string kExp = ItemUtil::GetItemId(ItemType::Exp);

}  // namespace

void ItemGeneratorManager::Initialize() {
    // Reloaded tables may hold another fill. Without the reset, an update at the same minute count
    // would return early and leave it stale.
    _tables->OnReload.Subscribe(this, [this] { _minutes = 0; });
}

int ItemGeneratorManager::GetRewardMinutes(DateTime now) const {
    // Time beyond the cap earns nothing: with a MaxGenerateTime of 8 the result would stop at 480
    // minutes.
    return std::min(ToInt((now - _player->generatorReceivedTime).TotalMinutes()), LocalConfig::MaxGenerateTime * 60);
}

int ItemGeneratorManager::GetRewardMinutes() const {
    return GetRewardMinutes(_clock->GetServerUtcTime());
}

int ItemGeneratorManager::GetRewardCount(GenerateRewardType type, int minutes, bool needPassMultiple) const {
    if (type != GenerateRewardType::Gold && type != GenerateRewardType::Exp) return 0;
    // The float division lets part hours count: 90 minutes at 100 an hour give 150.
    const int base = RoundToInt(minutes / 60.f * RemoteConfig::GetGenerateItem(type, _player->maxStage));

    const bool hasPass = needPassMultiple && _purchase->IsActive(_clock->GetServerUtcTime(), PassEnum::Platinum);
    float multiplier = hasPass ? LocalConfig::PlatinumPassGenerateMultiValue : 1;
    constexpr auto kBonus = InfinityAbilityType::Experiment;
    // The bonuses add up instead of multiplying each other. With a pass factor of 1.5, a rise of 2
    // and level 10, the multiplier is 1.5 + 0.2 = 1.7.
    if (const int level = _upgrade->InfinityAbilityDic.At(kBonus).Value())
        multiplier += RemoteConfig::Get().InfinityAbilityLvRiseArr.at(static_cast<int>(kBonus)) * level * 0.01f;
    return RoundToInt(multiplier * base);
}

void ItemGeneratorManager::UpdateGeneratorItem() {
    const DateTime now = _clock->GetServerUtcTime();
    const int minutes = GetRewardMinutes(now);
    // Fired ahead of the early return, so the popup learns of the empty state even when nothing is
    // refreshed.
    _signals->Fire(GeneratorPopupEmptyCheckSignal{minutes < kStepMinutes});
    if (minutes < kStepMinutes || minutes == _minutes) return;

    PlayerModel& player = *_player;
    // Set, not added, because the count covers the whole fill; adding would pay the earlier
    // minutes again.
    player.generatorItemDic.Set(kGold, GetRewardCount(GenerateRewardType::Gold, minutes, true));
    player.generatorItemDic.Set(kExp, GetRewardCount(GenerateRewardType::Exp, minutes, true));
    // Boxes pile up, so only the new steps are rolled. Last checked 25 minutes into the fill and
    // now at 47, that is 47 / 10 - 25 / 10 = 4 - 2 = 2 rolls.
    const int rolled =
        ToInt((player.generatorCheckedTime - player.generatorReceivedTime).TotalMinutes()) / kStepMinutes;
    GenerateItem(minutes / kStepMinutes - rolled);
    _minutes = minutes;
    // The next update derives the rolled steps from this time, so it has to move along with the
    // rolls.
    player.generatorCheckedTime = now;
    _tables->WriteColumns(TableNames::player, {PlayerParam::generatorItemDic, PlayerParam::generatorCheckedTime});
}

void ItemGeneratorManager::GenerateItem(int count) {
    // A negative count adds nothing. It can occur at the cap, where the minutes stand still while
    // the checked time runs on.
    for (int i = 0; i < count; ++i) {
        const int roll = Random::Range(0, 1000);
        // Rolls from 0 to 149 give an equipment box, 150 to 649 a scroll box, and 650 and above
        // nothing.
        if (roll >= kEquipmentChance + kScrollChance) continue;
        ++_player->generatorItemDic.GetOrAdd(roll < kEquipmentChance ? SubItemNames::RandomEquipment
                                                                     : SubItemNames::RandomScroll);
    }
}

void ItemGeneratorManager::ReceiveItem() {
    const DateTime now = _clock->GetServerUtcTime();
    if (GetRewardMinutes(now) < kStepMinutes) {
        // Rounded up, so that whoever comes back after that many minutes finds the first step filled.
        const double left = kStepMinutes - (now - _player->generatorReceivedTime).TotalMinutes();
        return _signals->Fire(SystemSignal{"system_CantGenerat", std::to_string(CeilToInt(left))});
    }
    // Without a gold entry this fill has not been refreshed yet. Clearing the minutes keeps the
    // update from returning early, and the achievement below needs the entry.
    if (!_player->generatorItemDic.Contains(kGold)) {
        _minutes = 0;
        UpdateGeneratorItem();
    }
    const ItemCounts granted = _items->AddItemValues(_player->generatorItemDic);
    _signals->Fire(GeneratorPopupEmptyCheckSignal{true});
    _signals->Fire(LoadingSignal{true});

    // The old fill and its start are kept for the failure handler, which puts them back so that
    // the player can claim again.
    const ItemCounts fill = std::exchange(_player->generatorItemDic, {});
    const DateTime filledSince = std::exchange(_player->generatorReceivedTime, _clock->GetServerUtcTime());
    // Else a new fill that reaches the same length as the old one would be taken for already
    // refreshed.
    _minutes = 0;
    _quests->AddAchievementValue(AchievementType::GetGoldFromGenerator, fill.At(kGold), false);
    _quests->AddDailyQuestValue(DailyQuestType::ItemGeneratorClaim, 1, false);
    _tables->QueueColumns(TableNames::player, {PlayerParam::generatorItemDic, PlayerParam::generatorCheckedTime,
                                               PlayerParam::generatorReceivedTime});

    const auto onSaved = [=, this] {
        _signals->Fire(RewardDictionarySignal{granted});
        _signals->Fire<GeneratorPopupUpdateSignal>();
        _log->Log_Dic_StringAndInt(BackendLogTypes::GeneratorReceive, granted);
    };
    const auto onFailed = [=, this](const std::exception& error) {
        _log->Log_Dic_StringAndInt(BackendLogTypes::GeneratorReceive_Fail, granted);
        _signals->Fire(GeneratorPopupEmptyCheckSignal{false});
        _signals->Fire(FailedRequestSignal(error));
        _player->generatorItemDic = fill;
        _player->generatorReceivedTime = filledSince;
    };
    _items->UpdateTable(true)
        .Finally(this, [this] { _signals->Fire(LoadingSignal{false}); })
        .Then(this, onSaved)
        .Catch(this, onFailed);
}

ItemCounts ItemGeneratorManager::GetQuickGenerateValue() const {
    ItemCounts items;
    const auto offer = [&](const std::string& itemId, int count) {
        // Keeps items that yield nothing out of the result.
        if (count > 0) items.Add(itemId, count);
    };
    offer(kGold, GetRewardCount(GenerateRewardType::Gold, LocalConfig::FastGenerateTime, true));
    offer(kExp, GetRewardCount(GenerateRewardType::Exp, LocalConfig::FastGenerateTime, true));
    // Boxes come as set counts for the stage, without a roll and without the pass or ability
    // multiplier.
    offer(SubItemNames::RandomScroll, RemoteConfig::GetGenerateItem(GenerateRewardType::Scroll, _player->maxStage));
    offer(SubItemNames::RandomEquipment,
          RemoteConfig::GetGenerateItem(GenerateRewardType::Equipment, _player->maxStage));
    return items;
}

void ItemGeneratorManager::QuickGenerate(bool isAd) {
    const ItemCounts granted = _items->AddItemValues(GetQuickGenerateValue());
    _signals->Fire(LoadingSignal{true});
    if (isAd)
        _items->AddDailyValue(DailyType::QuickAdGenerate, 1);
    else
        _items->AddItemValue(ItemUtil::GetItemId(ItemType::Energy), -kQuickGenerateEnergy);
    // Counts both ways of paying, so an ad adds to this counter as well as to its own.
    _items->AddDailyValue(DailyType::QuickGenerate, 1);
    _quests->AddDailyQuestValue(DailyQuestType::ItemGeneratorClaim, 1, false);
    _quests->AddDailyQuestValue(DailyQuestType::QuickGenerate, 1, false);
    _quests->AddAchievementValue(AchievementType::QuickGenerate, 1, false);
    _items->UpdateTable(true).Finally(this, [this] { _signals->Fire(LoadingSignal{false}); }).Then(this, [=, this] {
        _signals->Fire(RewardDictionarySignal{granted});
    });
}

}  // namespace ww
