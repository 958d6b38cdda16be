#include "backend/online/back_end_post_manager.h"

#include <algorithm>

#include "backend/items/item_data_manager.h"
#include "backend/models/player_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/reply.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/item/item_util.h"
#include "engine/text/number_text.h"
#include "services/client/typed_value.h"

namespace ww {
namespace {

constexpr int kMailPageSize = 10;

}  // namespace

Promise<std::vector<MailData>> BackEndPostManager::GetMailDataList() {
    const Reply reply("우편 불러오기 실패");
    _client->GetPostList(kMailPageSize, reply);
    return reply.Then(
        this, [](const BackEndAnswer& answer) { return PostSetting::JsonToPostData(answer.value.at("postList")); });
}

Promise<std::vector<NoticeData>> BackEndPostManager::GetNoticeDataList() {
    const Reply reply("공지사항 불러오기 실패!");
    _client->GetNoticeList(reply);
    return reply.Then(this,
                      [](const BackEndAnswer& answer) { return PostSetting::JsonToNoticeData(answer.FlattenRows()); });
}

Promise<> BackEndPostManager::ReceiveMail(const std::string& inDate) {
    const Reply reply("Receive Post Error... : ");
    _client->ReceivePostItem(inDate, reply);
    return reply.Then(this, &BackEndPostManager::GrantPostItems);
}

void BackEndPostManager::GrantPostItems(const BackEndAnswer& answer) {
    ItemCounts reward;
    // The mail is gone from the server, so an entry that cannot be granted must not cost the player the others.
    std::exception_ptr failure;
    for (const Json& entry : answer.value.at("postItems")) {
        try {
            const int count = ParseInt(PlainText(entry.at("itemCount")));
            const Json& item = entry.at("item");
            const ItemData data = item.contains("packageId")
                                      ? ItemData{ItemType::Package, item["packageId"], ItemRank::Epic1, count}
                                      : _items->GetItemData(item.at("itemId"));
            _items->AddItemValue(data, count);
            ItemUtil::ContainCheckAdd(reward, data.itemId, count);
        } catch (const std::exception&) {
            failure = std::current_exception();
        }
    }
    _items->UpdateTable(true)
        .Then(this, [=, this] { _signals->Fire(RewardDictionarySignal{reward}); })
        .Catch(this, [=, this] { _log->Log_Dic_StringAndInt(BackendLogTypes::PostReceiveLog_Fail, reward); });
    if (failure) std::rethrow_exception(failure);
}

Promise<> BackEndPostManager::OpenPost(const OnPressedPostCellSignal& signal) {
    std::vector<std::string>& opened = signal.isMail ? _player->openedMailList : _player->openedNoticeList;
    const std::string& id = signal.isMail ? signal.mailData.inDate : signal.noticeData.uuid;
    if (std::ranges::count(opened, id) > 0) return Promise<>::Resolved();
    opened.push_back(id);
    return _tables->WriteColumns(TableNames::player,
                                 {signal.isMail ? PlayerParam::openedMailList : PlayerParam::openedNoticeList});
}

void BackEndPostManager::ClearSeenMailList(const std::vector<MailData>& mails) {
    if (_player->ClearOpenedMailList(mails)) _tables->WriteColumns(TableNames::player, {PlayerParam::openedMailList});
}

void BackEndPostManager::ClearSeenNoticeList(const std::vector<NoticeData>& notices) {
    if (_player->ClearOpenedNoticeList(notices))
        _tables->WriteColumns(TableNames::player, {PlayerParam::openedNoticeList});
}

}  // namespace ww
