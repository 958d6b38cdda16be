#pragma once

#include <string>
#include <vector>

#include "data/rogue_like_util.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"

namespace ww {

struct MailData {
    std::string title;
    std::string content;
    DateTime expirationDate;
    /// The back end's id of the mail.
    std::string inDate;
    ItemList itemList;
};

struct NoticeData {
    std::string title;
    std::string content;
    DateTime postingDate;
    std::string uuid;
    std::string imageKey;
    std::string linkUrl;
};

/// Turns the back end's plain rows into the records of the mailbox. Dates are in UTC.
struct PostSetting {
    static std::vector<MailData> JsonToPostData(const Json& jsonData);
    /// Throws for a notice without a readable date.
    static std::vector<NoticeData> JsonToNoticeData(const Json& jsonData);
};

}  // namespace ww
