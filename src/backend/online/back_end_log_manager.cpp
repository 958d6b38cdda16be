/*
 * Turns game events into parameter objects and sends them as log entries through SendBackendLog,
 * which returns a promise for the outcome of the write. Where an event can fail, success and
 * failure go out under different kinds but with the same fields, so the two can be compared.
 */
#include "backend/online/back_end_log_manager.h"

#include "backend/rules/equipment_manager.h"

namespace ww {
namespace {

using Kind = BackendLogTypes;

// Works on its own copy of the parameters and puts the counts beside the existing fields:
// {"purchaseId": "p1"} with 50 of "gem" becomes {"purchaseId": "p1", "gem": 50}. An item id equal
// to an existing key would replace that field.
Param WithCounts(Param param, const ItemCounts& counts) {
    for (const auto& [itemId, count] : counts) param[itemId] = count;
    return param;
}

Param GoldPurchase(int goldCount, int leftDia, int price) {
    return {{"buyGold", goldCount}, {"leftDia", leftDia}, {"price", price}};
}

// The flag is logged as text, not as a JSON boolean.
const char* WornText(const EquipmentInfo& info) {
    return info.isEquipped ? "True" : "False";
}

}  // namespace

Promise<> BackEndLogManager::Log_Purchase(const std::string& purchaseId, const ItemCounts& itemDic, bool success) {
    return SendBackendLog(success ? Kind::PurchaseLog : Kind::PurchaseLog_Fail,
                          WithCounts({{"purchaseId", purchaseId}}, itemDic));
}

Promise<> BackEndLogManager::Log_Dic_StringAndInt(Kind type, const ItemCounts& dictionary) {
    // Starting from an empty object keeps the entry an object even when the dictionary has no
    // items.
    return SendBackendLog(type, WithCounts(Param::object(), dictionary));
}

Promise<> BackEndLogManager::Log_BuyGold(int goldCount, int leftDia, int price) {
    return SendBackendLog(Kind::BuyGold, GoldPurchase(goldCount, leftDia, price));
}

Promise<> BackEndLogManager::Log_BuyGold_Fail(int goldCount, int leftDia, int price) {
    return SendBackendLog(Kind::BuyGold_Fail, GoldPurchase(goldCount, leftDia, price));
}

Promise<> BackEndLogManager::Log_BuyEnergy(int energyCount, int price, bool success) {
    return SendBackendLog(success ? Kind::BuyEnergy : Kind::BuyEnergy_Fail,
                          {{"energyCount", energyCount}, {"price", price}});
}

Promise<> BackEndLogManager::Log_Merge(const EquipmentInfo& main, const EquipmentInfo& mat1, const EquipmentInfo* mat2,
                                       bool success) {
    // A null mat2 is replaced with a default EquipmentInfo, so a merge with one material still
    // logs all six keys and the reads below need no null check.
    const EquipmentInfo second = mat2 ? *mat2 : EquipmentInfo();
    const Param param = {{"mainLevel", main.level},       {"mat1Level", mat1.level},
                         {"mat2Level", second.level},     {"mainIsEquip", WornText(main)},
                         {"mat1IsEquip", WornText(mat1)}, {"mat2IsEquip", WornText(second)}};
    return SendBackendLog(success ? Kind::EquipmentMerge : Kind::EquipmentMerge_Fail, param);
}

Promise<> BackEndLogManager::Log_GachaLog(const std::vector<std::string>& gachaResultList) {
    Param param = Param::object();
    // Numbered keys keep duplicates apart: drawing the same item twice gives "item_0" and
    // "item_1", whereas keys made from the item id would leave one entry.
    for (int index = 0; const std::string& itemId : gachaResultList) {
        const EquipmentPtr info = _equipment->ItemDataToEquipmentInfo(itemId);
        param[fmt::format("item_{}", index++)] = {{"itemId", info->equipmentId}, {"rank", ToString(info->itemRank)}};
    }
    return SendBackendLog(Kind::GachaLog, param);
}

Promise<> BackEndLogManager::GachaLog_FullStackEpic(const std::string& itemType, int gachaCount,
                                                    const std::string& itemId) {
    return SendBackendLog(Kind::GachaLog_FullStackEpic,
                          {{"itemType", itemType}, {"gachaCount", gachaCount}, {"itemId", itemId}});
}

Promise<> BackEndLogManager::Log_Equip(const EquipmentInfo& info, bool isEquipped) {
    // The argument picks the kind, not info.isEquipped, so it makes no difference whether the
    // caller logs before or after changing the equipment.
    return SendBackendLog(isEquipped ? Kind::Equipment_Equip : Kind::Equipment_Unequip,
                          {{"id", info.equipmentId},
                           {"part", ToString(info.part)},
                           {"rank", ToString(info.itemRank)},
                           {"lv", info.level}});
}

Promise<> BackEndLogManager::Log_LevelUp(int preLevel, int nowLevel, int preExp, int nowExp, bool success) {
    return SendBackendLog(success ? Kind::LevelUp : Kind::LevelUp_Fail,
                          {{"PreLevel", preLevel}, {"NowLevel", nowLevel}, {"PreExp", preExp}, {"NowExp", nowExp}});
}

Promise<> BackEndLogManager::Log_AccAttendance(int accAttendCount, int rewardIndex, const std::string& itemId,
                                               int itemCount) {
    // The "reward" field holds the reward's index; what was given is in itemId and itemCount.
    return SendBackendLog(
        Kind::AccAttendance,
        {{"accAttendCount", accAttendCount}, {"reward", rewardIndex}, {"itemId", itemId}, {"itemCount", itemCount}});
}

Promise<> BackEndLogManager::SendBackendLog(Kind type, const Param& param) {
    // Copies of a promise share one state, so settling the callback's copy settles the one
    // returned here. The callback does not capture this, so an answer may arrive after the manager
    // is gone.
    const Promise<> stored;
    _client->InsertLog(ToString(type), param, [stored](const BackEndAnswer& answer) {
        answer.IsSuccess() ? stored.Resolve() : stored.Reject();
    });
    return stored;
}

}  // namespace ww
