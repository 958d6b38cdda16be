#pragma once

#include <string_view>

#include "backend/models/consumable_model.h"
#include "backend/models/daily_model.h"
#include "backend/models/equipment_model.h"
#include "backend/models/player_model.h"
#include "backend/models/purchase_model.h"
#include "backend/models/quest_model.h"
#include "backend/models/ranking_model.h"
#include "backend/models/upgrade_model.h"

namespace ww {

/// The rows that a new player starts with.
struct DefaultConfig {
    /// The code defaults as of now, under the columns that settings/DefaultConfig.json names.
    static DefaultConfig Load();

    ParamBase& RowOf(std::string_view table);

    PlayerModel defaultPlayer;
    EquipmentModel defaultEquipment;
    UpgradeModel defaultUpgrade;
    ConsumableModel defaultConsumable;
    QuestModel defaultQuest;
    DailyModel defaultDaily;
    RankingModel defaultRanking;
    PurchaseModel defaultPurchase;
};

}  // namespace ww
