/*
 * Reads a battle's starting values from the account models and turns its outcome into changes to
 * them. Changes are made locally first, with the touched columns queued, and then sent together;
 * if a step throws or the service refuses, the models return to a checkpoint taken beforehand.
 * `Begin` has to run before the main stage records are read or written, because they are indexed
 * with a bounds check.
 */
#include "battle/flow/battle_account.h"

#include "backend/ads/ad_manager.h"
#include "backend/items/item_data_manager.h"
#include "backend/models/consumable_model.h"
#include "backend/models/equipment_model.h"
#include "backend/models/player_model.h"
#include "backend/models/ranking_model.h"
#include "backend/online/back_end_ranking_manager.h"
#include "backend/rules/equipment_manager.h"
#include "backend/rules/quest_manager.h"
#include "backend/tables/back_end_table_manager.h"
#include "battle/entity/player.h"
#include "data/config/global_value.h"
#include "data/config/names.h"
#include "data/config/remote_config.h"
#include "data/item/item_util.h"
#include "data/rogue_like_util.h"
#include "data/skill/skill_data.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "services/client/answer.h"

namespace ww {
namespace {

constexpr size_t kMainStages = 28;

/// The highest tier of effect lines that a piece has, by its rank.
constexpr std::array kTierOfRank{1, 2, 3, 4, 4, 4, 5, 5, 5, 5, 6};

/// Empty for an id that is not "item_", a part and a number.
std::optional<int> EquipmentKey(EquipmentParts part, std::string_view equipmentId) {
    const auto pieces = Split(equipmentId, "_");
    const auto design = pieces.size() >= 3 ? TryParseInt(pieces[2]) : std::nullopt;
    // Part 2 with an id ending in "_3" gives 2 * 100 + 101 + 3 = 304.
    return design ? std::optional(static_cast<int>(part) * 100 + 101 + *design) : std::nullopt;
}

ItemType TypeByName(std::string_view itemId) {
    // Matches by substring, and the first hit wins, so the order decides for an id that contains
    // more than one of these words.
    if (Contains(itemId, "scroll")) return ItemType::Scroll;
    if (Contains(itemId, "dia")) return ItemType::Dia;
    return Contains(itemId, "gold") ? ItemType::Gold : ItemType::None;
}

int Floor() {
    // Floors count from 1, while `curContentStage` counts from 0.
    return GlobalValue::Get().curContentStage + 1;
}

}  // namespace

void BattleAccount::PrepareAds() const {
    AdManager::Instance().RemoveAllAvailabilityActions().RemoveAllAdAction();
}

void BattleAccount::Begin() const {
    auto& records = _playerModel->stageDataList;
    // Only ever grows the list, so records beyond the usual number are kept.
    records.resize(std::max(records.size(), kMainStages));
}

int BattleAccount::HighestStage() const {
    // `maxStage` goes one past the last stage when that is cleared.
    return std::clamp(_playerModel->maxStage, 0, static_cast<int>(kMainStages) - 1);
}

float BattleAccount::BestTime() const {
    const GlobalValue& run = GlobalValue::Get();
    if (run.stageType == StageType::Gold) return -1;
    if (run.stageType == StageType::Default)
        return static_cast<float>(_playerModel->stageDataList.at(run.curStage).totalSecond);
    // With floor 4 the highest won, playing floor 5 gives 0 rather than the recorded time.
    return _playerModel->contentMaxStageDic.At(ContentType::Ranking) < Floor()
               ? 0
               : static_cast<float>(_rankingModel->maxLivingTime);
}

int BattleAccount::FreeLevels() const {
    return _upgradeModel->InfinityAbilityDic.At(InfinityAbilityType::Blessing).Value();
}

std::vector<EquipmentSkillData> BattleAccount::AddEquipment(Player& hero) const {
    std::vector<EquipmentSkillData> lines;
    for (const auto& [part, piece] : _equipmentModel->EquippedEquipmentDic()) {
        const auto key = EquipmentKey(part, piece->equipmentId);
        // A piece whose id yields no key adds neither stats nor lines. One with a key but no entry
        // in the table still adds its stats.
        if (!key) continue;

        const auto value = static_cast<float>(_equipmentManager->GetValue(*piece));
        if (ItemUtil::IsAttackPart(part)) {
            hero.Damage += value;
        } else {
            hero.MaxHealth += value;
            hero.Health += value;
        }

        const auto* all = SkillData::Get().EquipmentVariableInfo.Find(std::to_string(*key));
        if (!all) continue;
        for (const EquipmentSkillData& line : *all) {
            if ((line.equipmentSkillID - *key * 100) / 10 > kTierOfRank.at(static_cast<size_t>(piece->itemRank))) break;
            lines.push_back(line);
        }
    }
    return lines;
}

int BattleAccount::Diamonds() const {
    return _consumableModel->dia.Value();
}

Promise<> BattleAccount::SpendDiamonds(int amount) const {
    const std::string dia = ItemUtil::GetItemId(ItemType::Dia);
    _itemDataManager->AddItemValue(dia, -amount, false);
    // The callback works on these two services instead of on `this`, as the refusal may arrive
    // long after the call has returned.
    ItemDataManager* items = &*_itemDataManager;
    BackEndTableManager* tables = &*_backEndTableManager;
    // A quiet write of the diamonds alone, which the service holds still when it refuses: they are given back with
    // nothing to send. The last-chance view tells the refusal, and nothing else needs the start-up screen's reload,
    // unless the refusal needs a new sign-in.
    const Promise<> paid =
        tables->UpdateMyTable(TableNames::consumable, _consumableModel->GetParam({ConsumableParam::dia}), 3, true);
    paid.Catch(items, [items, tables, dia, amount](const std::exception& error) {
        items->AddItemValue(dia, amount, false);
        tables->FailRequest(error);
    });
    return paid;
}

void BattleAccount::CountBossKills(int bossKills) const {
    if (bossKills > 0) _questManager->AddAchievementValue(AchievementType::BossMonster, bossKills, false);
}

// Sorts the error from the general to the particular: one that is not the service's own, then no
// connection, then maintenance. Every other refusal gets the same sentence, including an
// unauthorized one that is not maintenance.
TextKey BattleAccount::WhyNotSaved(const std::exception& error) {
    const auto* refusal = dynamic_cast<const BackEndException*>(&error);
    if (!refusal) return {"InGame", "save_error"};
    const int code = IntOrZero(refusal->StatusCode);
    if (code == status::kUnreachable) return {"InGame", "save_offline"};
    // A blocked account is refused too, and hears so at the next sign-in.
    const bool isMaintenance = code == status::kUnauthorized && RogueLikeUtil::IsServerMaintenance(error);
    return {"InGame", isMaintenance ? "save_maintenance" : "save_refused"};
}

// Works in three steps, each run only if the one before succeeded: record the outcome and list the
// rewards, grant them, send everything. The checkpoint must precede the first change, since it is
// what a failure returns to.
Promise<> BattleAccount::Save(const Outcome& outcome, Rewards& rewards) const {
    // Until here the battle has changed nothing in the models that the service does not hold: a revival's diamonds
    // are saved first, and the bosses are counted here.
    const BackEndTableManager::Checkpoint saved = _backEndTableManager->SaveCheckpoint();
    bool isNewRecord = false;
    const bool recorded = Account("battle records", [&] {
        const GlobalValue& run = GlobalValue::Get();
        // Kept as a double so that fractions from the battle and the stage's pay add up before the
        // single conversion below.
        double gold = outcome.gold;
        if (run.stageType == StageType::Default) {
            const StageRewardInfo& pay = RemoteConfig::Get().StageRewardInfo;
            // Read before `RecordMainStage`, which may advance `curStage`; afterwards the pay
            // would be that of the next stage.
            const int stage = run.curStage + 1;
            rewards.push_back({"item_exp", pay.GetRewardExp(stage, outcome.won), ItemRank::Rare, ItemType::Exp});
            gold += pay.GetRewardGold(stage, outcome.won);
        }
        if (gold >= 1) rewards.push_back({"item_gold", ToInt(gold), ItemRank::Rare, ItemType::Gold});

        if (run.stageType == StageType::Default) RecordMainStage(outcome);
        if (run.stageType == StageType::Gold && outcome.won) RecordGoldFloor(rewards);
        if (run.stageType == StageType::Ranking) isNewRecord = RecordRanking(outcome, rewards);
        _questManager->AddAchievementValue(AchievementType::NormalMonster, outcome.kills, false);
        CountBossKills(outcome.bossKills);
    });
    // Granting waits until the list is complete, so whatever the recording steps added to
    // `rewards` is paid in the same pass.
    const bool granted = recorded && Account("battle rewards", [&] {
                             for (const ResultItemData& line : rewards)
                                 _itemDataManager->AddItemValue(line.itemID, line.itemAmount);
                         });
    // Stays empty when recording, granting or starting the write failed, so the single test below
    // covers all three.
    std::optional<Promise<>> sent;
    if (granted) Account("battle records", [&] { sent = _itemDataManager->UpdateTable(true); });
    BackEndTableManager* tables = &*_backEndTableManager;
    if (!sent) {
        tables->ReturnToSavedUntilLoad(saved);
        return Promise<>::Rejected(Error("the battle's result was not sent"));
    }
    // Handles a refusal that comes later, with the same return to the checkpoint as the immediate
    // failure above.
    sent->Catch(tables, [tables, saved] { tables->ReturnToSavedUntilLoad(saved); });

    if (isNewRecord) {
        BackEndRankingManager* board = &*_backEndRankingManager;
        sent->Then(board, [board] { return board->UpdateRanking(UserRankingType::Ranking, true, false); });
    }
    return *sent;
}

void BattleAccount::RecordMainStage(const Outcome& outcome) const {
    // A reference, so winning the furthest stage also moves the run itself on to the next one.
    int& stage = GlobalValue::Get().curStage;
    PlayerModel& progress = *_playerModel;

    // A longer time is the better one here, and it counts whether the stage was won or lost.
    if (int& best = progress.stageDataList.at(stage).totalSecond; outcome.seconds > static_cast<float>(best)) {
        best = ToInt(outcome.seconds);
        QueuePlayerColumn(PlayerParam::stageDataList);
    }
    // Only a win on the furthest stage opens another. With `maxStage` at 5, winning stage 5 makes
    // both numbers 6 and appends an empty record; winning stage 3 again changes at most its time.
    if (!outcome.won || progress.maxStage != stage) return;
    progress.maxStage = ++stage;
    progress.stageDataList.emplace_back();
    QueuePlayerColumn(PlayerParam::maxStage);
    QueuePlayerColumn(PlayerParam::stageDataList);
}

void BattleAccount::RecordGoldFloor(Rewards& rewards) const {
    const ContentStageInfo& floor = _contentSetting->contentStageInfoDic.At(ContentType::Gold).at(Floor() - 1);
    for (const auto& [id, amount] : RogueLikeUtil::GetItemList(floor.rewardInfo))
        rewards.insert(rewards.begin(), {id, amount, ItemRank::Rare, TypeByName(id)});

    int& highest = _playerModel->contentMaxStageDic.At(ContentType::Gold);
    // Winning a lower floor again leaves the highest one as it is.
    highest = std::max(highest, Floor());
    QueuePlayerColumn(PlayerParam::contentMaxStageDic);
}

bool BattleAccount::RecordRanking(const Outcome& outcome, Rewards& rewards) const {
    RankingModel& record = *_rankingModel;
    bool isNewRecord = false;
    int& highestWon = _playerModel->contentMaxStageDic.At(ContentType::Ranking);
    // The floor weighs more than the time as long as the seconds stay below `kScorePerFloor`.
    const int score = Floor() * RankingModel::kScorePerFloor + ToInt(outcome.seconds);

    if (score > highestWon * RankingModel::kScorePerFloor + record.maxLivingTime) {
        // The diamonds and the highest floor depend on a win; the record below does not, so a lost
        // run can still set one.
        if (outcome.won) {
            rewards.insert(rewards.begin(), {"item_dia", kRankingFloorDiamonds, ItemRank::Epic1, ItemType::Dia});
            highestWon = Floor();
            QueuePlayerColumn(PlayerParam::contentMaxStageDic);
        }
        // The floor played is always beyond the last one won, so the test above does not protect a better time on it.
        if (score > record.ScoreOfRecord()) {
            record.maxTowerLevel = Floor();
            record.maxLivingTime = ToInt(outcome.seconds);
            record.UpdateRankingValue();
            isNewRecord = true;
        }
    }
    // The ranking row joins the transaction even when the run set no record.
    _backEndTableManager->AddTransactionUpdate(TableNames::ranking, record.GetParam());
    return isNewRecord;
}

void BattleAccount::QueuePlayerColumn(const char* column) const {
    _backEndTableManager->QueueColumns(TableNames::player, {column});
}

void BattleAccount::SendPendingWrites() const {
    // After a failure the start-up screen reloads what the service holds, and what still waits may be part of a result
    // that the game could not record whole.
    if (_backEndTableManager->HasWriteFailedSinceLoad()) return;
    Account("battle writes", [this] { _itemDataManager->UpdateTable(false); });
}

void BattleAccount::ForgetFailedWrites() const {
    _backEndTableManager->ResetErrorData();
}

// Runs a step that may throw and turns a standard exception into false, after reporting it and
// telling the table manager. `Save` uses the result to decide whether to go on.
bool BattleAccount::Account(std::string_view what, const std::function<void()>& step) const {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Errors::Report(what, error.what());
        _backEndTableManager->FailUnsent(error);
        return false;
    }
}

}  // namespace ww
