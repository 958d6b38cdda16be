/*
 * Carries a draw from the service's answer to the saved inventory. `TryGacha` asks for the items,
 * `ApplyGuarantee` works out on copies what the player really gets, `Grant` writes that to the
 * models, and `UpdateTable` saves it. Everything that can reject an item happens before the first
 * change, and that order must stay. Each failure is shown to the player here, so the rejection
 * itself carries only a general error.
 */
#include "lobby/store/gacha_manager.h"

#include "backend/items/item_data_manager.h"
#include "backend/models/purchase_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/rules/equipment_manager.h"
#include "backend/rules/quest_manager.h"
#include "backend/signals.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/config/local_config.h"
#include "data/config/names.h"
#include "data/item/item_util.h"
#include "data/setting/gacha_setting.h"
#include "engine/async/signal_bus.h"
#include "engine/core/log.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/system/network_error_popup.h"

namespace ww {
namespace {

constexpr int kLargeDraw = 10;
/// Nothing was drawn, so nothing was spent: the service refused, or the game could not take what it drew.
constexpr const char* kNotDrawn = "system_SeverError";
constexpr const char* kDrawBroken = "system_DrawError";

Error DrawError() {
    return Error("DataSave Fail");
}

}  // namespace

Promise<GachaResultSignal> GachaManager::TryGacha(const std::string& itemType, int count, int price) {
    // Copies of a promise share one state, which is why the callbacks can settle the one returned
    // below.
    const Promise<GachaResultSignal> received;
    // The service takes the price before the count, the other way round from this method.
    _backEndGacha->TryGacha(itemType, price, count)
        .Then(this, [this, received](const GachaResultSignal& drawn) { received.Follow(ReceiveGachaItems(drawn)); })
        .Catch(this, [this, received](const std::exception& error) {
            if (_tables->FailRequest(error))
                _signals->Fire(SaveFailedSignal{FailedSave::SignInEnded});
            else
                _signals->Fire(FailedRequestSignal(error, kNotDrawn, kDrawBroken));
            received.Reject(DrawError());
        });
    return received;
}

Promise<GachaResultSignal> GachaManager::ReceiveGachaItems(GachaResultSignal result) {
    Outcome outcome;
    try {
        // Throws on an id that is not known equipment. As it is const and fills only `outcome`,
        // nothing has to be undone.
        outcome = ApplyGuarantee(result);
    } catch (const Error& error) {
        Log::Warning("the draw from '{}' is void: {}", result.itemType, error.what());
        _signals->Fire(SystemSignal{kDrawBroken});
        return Promise<GachaResultSignal>::Rejected(DrawError());
    }
    Grant(result, outcome);
    // The caller shows this list, so it must name the replacements and not the items they
    // replaced.
    result.gachaResultList = outcome.itemIds;

    const Promise<GachaResultSignal> saved;
    _items->UpdateTable(true)
        .Then(this,
              [this, saved, result] {
                  // Comes before the promise resolves, so the banners have the new count by the
                  // time the caller reacts.
                  _signals->Fire<GachaEndUpdateCellSignal>();
                  saved.Resolve(result);
              })
        .Catch(this, [this, saved] {
            _popups->ShowPopup<NetworkErrorPopup>();
            _signals->Fire(SaveFailedSignal{FailedSave::Draw});
            saved.Reject(DrawError());
        });
    return saved;
}

GachaManager::Outcome GachaManager::ApplyGuarantee(const GachaResultSignal& result) const {
    const auto rankOf = [this](const std::string& id) { return _equipment->ItemDataToEquipmentInfo(id)->itemRank; };
    // Starts from the misses of earlier draws, so the guarantee spans several draws and not just
    // one.
    Outcome outcome{.itemIds = result.gachaResultList, .misses = _purchase->curEpicPickUpCount};
    for (std::string& itemId : outcome.itemIds) {
        // Suppose a limit of 10 and 8 earlier misses. A first item below Epic makes 9 and is kept,
        // a second makes 10 and is replaced, which resets the count, and a third makes 1. A
        // natural Epic resets it as well. The comparison relies on `ItemRank` being ordered, with
        // `Epic1` the lowest Epic.
        outcome.misses = rankOf(itemId) < ItemRank::Epic1 ? outcome.misses + 1 : 0;
        if (outcome.misses < LocalConfig::EpicPickUpCount) continue;
        itemId = _gachaSetting->GetEpicItemId(result.itemType);
        rankOf(itemId);  // The replacement must be equipment too.
        outcome.guaranteedIds.push_back(itemId);
        outcome.misses = 0;
    }
    return outcome;
}

void GachaManager::Grant(const GachaResultSignal& result, const Outcome& outcome) {
    const int count = static_cast<int>(outcome.itemIds.size());
    // Charges the price that the result carries, not the one passed to `TryGacha`.
    _items->SubItemValue(ItemUtil::GetItemId(ItemType::Dia), result.diaPrice);
    _purchase->gachaCount += count;
    // Counts draws, not items: a draw of 10 or more adds one, however large it is.
    if (count >= kLargeDraw) ++_purchase->gacha10Count;
    _purchase->curEpicPickUpCount = outcome.misses;
    // The total logged already includes this draw, since it was raised above.
    for (const std::string& itemId : outcome.guaranteedIds)
        _log->GachaLog_FullStackEpic(result.itemType, _purchase->gachaCount, itemId);
    // Queued here so that the `UpdateTable` call that follows `Grant` finds the new counters
    // waiting.
    _tables->QueueColumns(TableNames::purchase, PurchaseParam::GetGachaParam());
    _quests->AddDailyQuestValue(DailyQuestType::GachaEquipment, count, false);
    for (const std::string& itemId : outcome.itemIds) _items->AddItemValue(itemId, 1);
}

}  // namespace ww
