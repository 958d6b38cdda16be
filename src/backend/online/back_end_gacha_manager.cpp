/*
 * Draws items from probability cards that are looked up by name. LoadAllProbabilityCards fills the
 * name-to-file-id map, so a draw tried before it has resolved is rejected without sending a
 * request.
 */
#include "backend/online/back_end_gacha_manager.h"

#include "backend/reply.h"
#include "services/client/back_end_client.h"
#include "services/client/back_end_extensions.h"

namespace ww {

Promise<> BackEndGachaManager::LoadAllProbabilityCards() {
    const Reply reply("가차 리스트 로드실패");
    _client->GetProbabilityCardList(reply);
    return reply.Then(this, [this](const BackEndAnswer& answer) {
        for (const Json& row : answer.Rows())
            _gachaCardDic.Set(BackEndExtensions::GetString(row, "probabilityName", ""),
                              std::to_string(BackEndExtensions::GetInt(row, "selectedProbabilityFileId", 0)));
    });
}

Promise<GachaResultSignal> BackEndGachaManager::TryGacha(const std::string& itemType, int diaPrice, int count) {
    const std::string* fileId = _gachaCardDic.Find(itemType);
    if (!fileId) return Promise<GachaResultSignal>::Rejected(Error("가차 타입이 없음 타입: " + itemType));
    const Reply reply("가차 실패");
    _client->DrawFromCard(*fileId, count, reply);
    // The capture copies itemType, a reference parameter that may no longer exist when the answer
    // arrives.
    return reply.Then(this, [=](const BackEndAnswer& answer) {
        // Type and price are passed through from the arguments; the answer supplies only the item
        // ids, kept in its order.
        GachaResultSignal result{itemType, diaPrice};
        for (const Json& element : BackEndExtensions::GetElementsArray(answer))
            result.gachaResultList.push_back(BackEndExtensions::GetString(element, "itemId", ""));
        return result;
    });
}

}  // namespace ww
