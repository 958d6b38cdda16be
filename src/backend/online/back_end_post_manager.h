#pragma once

#include <exception>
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
class PackageOpener;
class PlayerModel;
class PopupManager2;

/// The operators' mail and notices, and which of them the player has opened. The main scene binds it.
class BackEndPostManager final : public Service {
public:
    Promise<std::vector<MailData>> GetMailDataList();
    Promise<std::vector<NoticeData>> GetNoticeDataList();
    /// Claims a mail of the last list, and saves what it holds, its packages opened, in the same step: the mail stays
    /// unless all of it is saved. Resolves then, shows the rewards and offers the popups that the grant opened. A
    /// refusal rejects with a `BackEndException`, drops those popups, and leaves the models, the mail and whatever
    /// waited to be written as they were.
    Promise<> ReceiveMail(const std::string& inDate);

    /// Marks the post as opened.
    Promise<> OpenPost(const OnPressedPostCellSignal& signal);
    /// These forget the marks of what is no longer listed.
    void ClearSeenMailList(const std::vector<MailData>& mails);
    void ClearSeenNoticeList(const std::vector<NoticeData>& notices);

private:
    struct Grant {
        /// By the mail's own ids.
        ItemCounts reward;
        /// What each package gave.
        std::vector<ItemCounts> opened;
        /// The last entry that could not be granted.
        std::exception_ptr failure;
    };

    /// Grants the mail's items to the models and opens its packages, for the claim's write.
    Grant GrantPostItems(const Json& items);

    Inject<BackEndClient> _client;
    Inject<BackEndTableManager> _tables;
    Inject<BackEndLogManager> _log;
    Inject<ItemDataManager> _items;
    Inject<PackageOpener> _packages;
    Inject<PlayerModel> _player;
    Inject<SignalBus> _signals;
    /// Absent where no popups are.
    Inject<PopupManager2> _popups;

    /// The posts of the last list, which tell a claim what to grant.
    Json _posts = Json::array();
};

}  // namespace ww
