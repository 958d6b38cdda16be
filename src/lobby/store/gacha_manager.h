#pragma once

#include "backend/online/back_end_gacha_manager.h"
#include "engine/async/container.h"

namespace ww {

class BackEndLogManager;
class BackEndTableManager;
class EquipmentManager;
class ItemDataManager;
class PopupManager2;
class PurchaseModel;
class QuestManager;
class SignalBus;
struct GachaSetting;

/// The equipment draw. The back end picks the pieces; the guarantee of an Epic in every ten is kept here.
class GachaManager final : public Service {
public:
    /// Draws, pays and grants, and resolves with what the player got once that is saved. Whatever goes wrong, it
    /// tells the player what became of the draw and rejects with "DataSave Fail". The caller checks the balance.
    Promise<GachaResultSignal> TryGacha(const std::string& itemType, int count, int price);
    /// Changes nothing when a result is not equipment.
    Promise<GachaResultSignal> ReceiveGachaItems(GachaResultSignal result);

private:
    /// What the guarantee makes of a draw.
    struct Outcome {
        std::vector<std::string> itemIds, guaranteedIds;
        /// The results below Epic since the last that was not.
        int misses = 0;
    };

    /// Throws for an unknown id.
    Outcome ApplyGuarantee(const GachaResultSignal& result) const;
    void Grant(const GachaResultSignal& result, const Outcome& outcome);

    Inject<BackEndGachaManager> _backEndGacha;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndLogManager> _log;
    Inject<ItemDataManager> _items;
    Inject<EquipmentManager> _equipment;
    Inject<QuestManager> _quests;
    Inject<PopupManager2> _popups;
    Inject<SignalBus> _signals;
    Inject<PurchaseModel> _purchase;
    Inject<GachaSetting> _gachaSetting;
};

}  // namespace ww
