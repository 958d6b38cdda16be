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
class PackageOpener;
class PlayerModel;
class PopupManager2;

/// The operators' mail and notices, and which of them the player has opened. The main scene binds it.
class BackEndPostManager final : public Service {
public:
    Promise<std::vector<MailData>> GetMailDataList();
    Promise<std::vector<NoticeData>> GetNoticeDataList();
    /// Claims a mail of the last list, and saves what it holds, its packages opened, in the same step: the mail stays
    /// unless all of it is saved. Resolves then: shows the rewards, offers the popups that the grant opened, and tells
    /// the player of any part that could not be granted, the rest being his. A refusal rejects with a
    /// `BackEndException`, drops those popups, and leaves the models, the mail and whatever waited to be written as
    /// they were. A mail of which nothing can be granted is not claimed at all: it stays as after a refusal, the
    /// player is told that it is kept, and the promise resolves.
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
        /// The ids of the entries that could not be granted, as the mail gives them.
        std::vector<std::string> missing;
    };

    /// Grants the mail's items to the models and opens its packages, for the claim's write.
    Grant GrantPostItems(const Json& items);
    /// Opens every package that waits, into `grant`. False when one of them could not be opened.
    bool OpenPackages(Grant& grant);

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
