#include "backend/online/back_end_post_manager.h"

#include <algorithm>

#include "backend/items/item_data_manager.h"
#include "backend/models/player_model.h"
#include "backend/online/back_end_log_manager.h"
#include "backend/reply.h"
#include "backend/tables/back_end_table_manager.h"
#include "data/item/item_util.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "foundation/popups/popup_manager2.h"
#include "services/client/typed_value.h"

namespace ww {
namespace {

constexpr int kMailPageSize = 10;
const std::string kReceiveFailure = "Receive Post Error... : ";

}  // namespace

Promise<std::vector<MailData>> BackEndPostManager::GetMailDataList() {
    const Reply reply("우편 불러오기 실패");
    _client->GetPostList(kMailPageSize, reply);
    return reply.Then(this, [this](const BackEndAnswer& answer) {
        _posts = answer.value.at("postList");
        return PostSetting::JsonToPostData(_posts);
    });
}

Promise<std::vector<NoticeData>> BackEndPostManager::GetNoticeDataList() {
    const Reply reply("공지사항 불러오기 실패!");
    _client->GetNoticeList(reply);
    return reply.Then(this,
                      [](const BackEndAnswer& answer) { return PostSetting::JsonToNoticeData(answer.FlattenRows()); });
}

Promise<> BackEndPostManager::ReceiveMail(const std::string& inDate) {
    const auto post = std::find_if(_posts.begin(), _posts.end(),
                                   [&](const Json& listed) { return PlainText(listed.at("inDate")) == inDate; });
    if (post == _posts.end())
        return Promise<>::Rejected(
            BackEndException(kReceiveFailure, BackEndAnswer::Failure(status::kNotFound, "the mail is not listed")));
    const Json listed = *post;
    // A second claim fails here, before it has granted anything.
    _posts.erase(post);

    // What waited to be written goes with the claim, and waits again if the claim is refused.
    _items->QueueTables();
    const BackEndTableManager::Checkpoint before = _tables->SaveCheckpoint();
    Grant grant;
    // What the grant opens, such as a level-up or a pass, celebrates what the player may yet not get: it waits for
    // the claim's answer.
    HeldPopups offers;
    const auto grantItems = [&] { grant = GrantPostItems(listed.at("items")); };
    if (_popups)
        offers = _popups->Hold(grantItems);
    else
        grantItems();
    _items->QueueTables();
    if (grant.reward.Empty() && !grant.missing.empty()) {
        // Claimed, it would be gone for good and give nothing; kept, a later version that knows its items can give
        // them.
        _tables->ReturnTo(before);
        if (_popups) _popups->Withdraw(offers);
        _posts.push_back(listed);
        _signals->Fire(SystemSignal{"system_PostNothingGiven"});
        return Promise<>::Resolved();
    }

    const Promise<> saved = _tables->ReceivePostWithTransaction(inDate, kReceiveFailure, before);
    saved.Catch(this, [=, this] {
        if (_popups) _popups->Withdraw(offers);
        // The purchase counts are put back without a word, so what shows them is drawn again.
        _signals->Fire<NotiRefreshSignal>();
        _signals->Fire<PackageCellRefreshSignal>();
        _signals->Fire<PassPopupRefreshSignal>();
        // The mail is the player's still, to be claimed again.
        if (std::find(_posts.begin(), _posts.end(), listed) == _posts.end()) _posts.push_back(listed);
        _log->Log_Dic_StringAndInt(BackendLogTypes::PostReceiveLog_Fail, grant.reward);
    });
    return saved.Then(this, [=, this] {
        if (_popups) _popups->Release(offers);
        _signals->Fire(RewardDictionarySignal{grant.reward});
        for (const ItemCounts& contents : grant.opened) _signals->Fire(RewardDictionarySignal{contents});
        if (!grant.missing.empty()) _signals->Fire(SystemSignal{"system_PostItemMissing", Join(grant.missing, ", ")});
    });
}

BackEndPostManager::Grant BackEndPostManager::GrantPostItems(const Json& items) {
    // The mail is claimed with what could be granted, so an entry that cannot be must not cost the player the others.
    Grant grant;
    for (const Json& entry : items) {
        std::string id = entry.dump();
        try {
            const Json& item = entry.at("item");
            const bool isPackage = item.contains("packageId");
            id = PlainText(item.at(isPackage ? "packageId" : "itemId"));
            const int count = ParseInt(PlainText(entry.at("itemCount")));
            if (isPackage) {
                _items->AddItemValue(ItemData{ItemType::Package, id, ItemRank::Epic1, count}, count);
                if (!OpenPackages(grant)) Fail("the store cannot open it");
            } else {
                _items->AddItemValue(_items->GetItemData(id), count);
            }
            ItemUtil::ContainCheckAdd(grant.reward, id, count);
        } catch (const std::exception& error) {
            Log::Warning("the mail's {} cannot be granted: {}", id, error.what());
            grant.missing.push_back(id);
        }
    }
    return grant;
}

bool BackEndPostManager::OpenPackages(Grant& grant) {
    // Opened into the claim's write, so that none is lost when the program ends after the claim. Each is taken off the
    // queue before it is opened, so one that cannot be leaves none behind.
    bool opened = true;
    for (bool more = true; more;) {
        try {
            std::optional<ItemCounts> contents = _items->OpenPackage(*_packages);
            more = contents.has_value();
            if (more) grant.opened.push_back(std::move(*contents));
        } catch (const std::exception&) {
            opened = false;
        }
    }
    return opened;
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
