#pragma once

#include <string>
#include <vector>

#include "backend/signals.h"
#include "engine/async/container.h"
#include "engine/async/promise.h"

namespace ww {

struct BackEndAnswer;
class BackEndClient;
class BackEndLogManager;
class BackEndTableManager;
class ItemDataManager;
class PlayerModel;

/// The operators' mail and notices, and which of them the player has opened. The main scene binds it.
class BackEndPostManager final : public Service {
public:
    Promise<std::vector<MailData>> GetMailDataList();
    Promise<std::vector<NoticeData>> GetNoticeDataList();
    /// Resolves once the items are in the models; their reward popup follows the write. Packages wait in the
    /// `ItemDataManager`: call its `OpenPackage` until it has none left.
    Promise<> ReceiveMail(const std::string& inDate);

    /// Marks the post as opened.
    Promise<> OpenPost(const OnPressedPostCellSignal& signal);
    /// These forget the marks of what is no longer listed.
    void ClearSeenMailList(const std::vector<MailData>& mails);
    void ClearSeenNoticeList(const std::vector<NoticeData>& notices);

private:
    void GrantPostItems(const BackEndAnswer& answer);

    Inject<BackEndClient> _client;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndLogManager> _log;
    Inject<ItemDataManager> _items;
    Inject<PlayerModel> _player;
    Inject<SignalBus> _signals;
};

}  // namespace ww
