#pragma once

#include <string>
#include <vector>

#include "backend/models/equipment_info.h"
#include "engine/async/container.h"
#include "engine/async/promise.h"
#include "services/client/back_end_client.h"

namespace ww {

class EquipmentManager;

/// An entry is sent under its kind's name.
WW_ENUM(BackendLogTypes, PurchaseLog, PurchaseLog_Fail, PostReceiveLog_Fail, GeneratorReceive, GeneratorReceive_Fail,
        BuyGold, BuyGold_Fail, BuyEnergy, BuyEnergy_Fail, EquipmentMerge, EquipmentMerge_Fail, GachaLog,
        GachaLog_FullStackEpic, Equipment_Equip, Equipment_Unequip, LevelUp, LevelUp_Fail, AccAttendance);

/// Writes the operators' event log. Nobody needs to wait for an entry; one that fails rejects without a reason.
class BackEndLogManager final : public Service {
public:
    Promise<> Log_Purchase(const std::string& purchaseId, const ItemCounts& itemDic, bool success);
    Promise<> Log_Dic_StringAndInt(BackendLogTypes type, const ItemCounts& dictionary);
    Promise<> Log_BuyGold(int goldCount, int leftDia, int price);
    Promise<> Log_BuyGold_Fail(int goldCount, int leftDia, int price);
    Promise<> Log_BuyEnergy(int energyCount, int price, bool success);
    /// Without a second material its level is logged as 0.
    Promise<> Log_Merge(const EquipmentInfo& main, const EquipmentInfo& mat1, const EquipmentInfo* mat2, bool success);
    Promise<> Log_GachaLog(const std::vector<std::string>& gachaResultList);
    Promise<> GachaLog_FullStackEpic(const std::string& itemType, int gachaCount, const std::string& itemId);
    Promise<> Log_Equip(const EquipmentInfo& info, bool isEquipped);
    Promise<> Log_LevelUp(int preLevel, int nowLevel, int preExp, int nowExp, bool success);
    Promise<> Log_AccAttendance(int accAttendCount, int rewardIndex, const std::string& itemId, int itemCount);

private:
    Promise<> SendBackendLog(BackendLogTypes type, const Param& param);

    Inject<BackEndClient> _client;
    Inject<EquipmentManager> _equipment;
};

}  // namespace ww
