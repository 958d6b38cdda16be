/*
 * Turns the back end's lists of mails and notices into records, one per row and in the order of
 * the rows. Both conversions go through ForEachRow, so an error names the list and the row it
 * arose in.
 */
#include "data/setting/post_setting.h"

#include "data/item/string_extension.h"
#include "data/sheet/rows.h"
#include "engine/text/strings.h"
#include "services/client/back_end_extensions.h"

namespace ww {
namespace {

std::string Field(const Json& row, const char* key) {
    return BackEndExtensions::GetStringInDic(row, key, "");
}

/// Operators write a line break as a backslash and an n.
std::string Lines(const Json& row, const char* key) {
    // The search text is two characters, a backslash and an n, and both give way to one real line
    // break. Only the title and content of notices pass through here; mail text stays as it
    // arrives.
    return Replace(Field(row, key), "\\n", "\n");
}

}  // namespace

std::vector<MailData> PostSetting::JsonToPostData(const Json& jsonData) {
    std::vector<MailData> mails;
    ForEachRow<const Json&>("the mail list", jsonData, [&](const Json& row) {
        mails.push_back({Field(row, "title"), Field(row, "content"),
                         StringExtension::ToDateTime(Field(row, "expirationDate")), Field(row, "inDate"),
                         BackEndExtensions::GetItemList(row)});
    });
    return mails;
}

std::vector<NoticeData> PostSetting::JsonToNoticeData(const Json& jsonData) {
    std::vector<NoticeData> notices;
    ForEachRow<const Json&>("the notice list", jsonData, [&](const Json& row) {
        notices.push_back({Lines(row, "title"), Lines(row, "content"),
                           SheetRow(row).Read("postingDate", DateTime::Parse), Field(row, "uuid"),
                           Field(row, "imageKey"), Field(row, "linkUrl")});
    });
    return notices;
}

}  // namespace ww
