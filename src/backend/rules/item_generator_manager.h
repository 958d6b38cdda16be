#pragma once

#include "data/config/remote_config.h"
#include "data/item/item_types.h"
#include "engine/async/container.h"
#include "engine/core/date_time.h"

namespace ww {

class BackEndLogManager;
class BackEndTableManager;
class BackEndUtilManager;
class ItemDataManager;
class PlayerModel;
class PurchaseModel;
class QuestManager;
class SignalBus;
class UpgradeModel;

/// Pays the player for time away: gold and experience by the hour, and a chance of a box at every step.
class ItemGeneratorManager final : public Service {
public:
    /// One box roll per step; less than one step cannot be claimed.
    static constexpr int kStepMinutes = 10;
    static constexpr int kQuickGenerateEnergy = 15;

    void Initialize() override;

    /// The whole minutes of the present fill, up to its cap.
    int GetRewardMinutes(DateTime now) const;
    int GetRewardMinutes() const;
    /// The gold or experience that these minutes yield; 0 for the boxes.
    int GetRewardCount(GenerateRewardType type, int minutes, bool needPassMultiple) const;

    /// Brings the stored fill up to date.
    void UpdateGeneratorItem();
    /// Adds box rolls to the fill.
    void GenerateItem(int count);
    /// Pays what the last refresh stored.
    void ReceiveItem();

    ItemCounts GetQuickGenerateValue() const;
    /// The caller has checked the energy and the day's limits.
    void QuickGenerate(bool isAd);

private:
    Inject<PlayerModel> _player;
    Inject<PurchaseModel> _purchase;
    Inject<UpgradeModel> _upgrade;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndUtilManager> _clock;
    Inject<BackEndLogManager> _log;
    Inject<ItemDataManager> _items;
    Inject<QuestManager> _quests;
    Inject<SignalBus> _signals;

    /// The length of this fill at its last refresh; 0 when there was none.
    int _minutes = 0;
};

}  // namespace ww
