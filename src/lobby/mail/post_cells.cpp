/*
 * Draws the rows of the mail and notice lists. Each UpdateCell looks up whether its post was
 * opened and hands both to PostCell::Show, which keeps the post and sets the shared look; the date
 * is then filled in by kind. A press fires the kept post as a signal, so the row needs to know
 * nothing of who opens it.
 */
#include "lobby/mail/post_cells.h"

#include <algorithm>

#include "backend/models/player_model.h"
#include "backend/online/back_end_util_manager.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"

namespace ww {
namespace {

constexpr Color kOpenedDate = Color::Hex(0x5d7895), kUnopenedDate = Color::Hex(0x0097e5);

bool ContinuesACharacter(char byte) {
    // In UTF-8 the later bytes of a character have the top bits 10. For é, C3 A9, the test is
    // false for C3 and true for A9.
    return (byte & 0xc0) == 0x80;
}

}  // namespace

WW_COMPONENT(MailCell);
WW_COMPONENT(NoticeCell);
WW_COMPONENT(MailScrollView);
WW_COMPONENT(NoticeScrollView);

// Sets the whole text first and cuts only if it overflows. The cut is found by binary search,
// which relies on a shorter text fitting whenever a longer one does.
void SetExcerpt(Text& label, std::string_view text) {
    label.SetText(std::string(text));
    if (!label.Overflows()) return;

    std::vector<size_t> cuts;
    // Only offsets where a character begins may be cut at: "aéb" gives 0, 1 and 3, never 2.
    for (size_t at = 0; at < text.size(); ++at)
        if (!ContinuesACharacter(text[at])) cuts.push_back(at);
    const auto fitsWhenCutAt = [&](size_t length) {
        label.SetText(fmt::format("{}...", text.substr(0, length)));
        return !label.Overflows();
    };
    const auto tooLong = std::ranges::partition_point(cuts, fitsWhenCutAt);
    // The search leaves its last probe in the label, so the chosen cut is set once more. If not
    // even the first cut fits, only the dots remain.
    fitsWhenCutAt(tooLong == cuts.begin() ? 0 : *std::prev(tooLong));
}

void PostCell::Describe(Schema& schema) {
    schema.Field("titleText", _titleText);
    schema.Field("descText", _descText);
    schema.Field("dateText", _dateText);
    schema.Field("iconBgImage", _iconBgImage);
    schema.Field("iconImage", _iconImage);
    schema.Required("iconBgSprites", _iconBgSprites);
    schema.Required("iconSprites", _iconSprites);
    schema.Field("dimming", _dimming);
    schema.Handler("OnPressedPostCell", this, &PostCell::OnPressedPostCell);
}

void PostCell::Show(OnPressedPostCellSignal post, bool isOpened) {
    _post = std::move(post);
    SetExcerpt(*_titleText, _post.isMail ? _post.mailData.title : _post.noticeData.title);
    SetExcerpt(*_descText, _post.isMail ? _post.mailData.content : _post.noticeData.content);
    // The negated flag is the index: 0 for opened, 1 for unopened.
    _iconBgImage->SetSprite(_iconBgSprites.at(!isOpened));
    _iconImage->SetSprite(_iconSprites.at(!isOpened));
    _dateText->SetColor(isOpened ? kOpenedDate : kUnopenedDate);
    _dimming->SetActive(isOpened);
}

void PostCell::OnPressedPostCell() {
    _signals->Fire(_post);
}

void MailCell::Describe(Schema& schema) {
    PostCell::Describe(schema);
    schema.Field("leftIcon", _leftIcon);
    schema.Field("boxIconBgImage", _boxIconBgImage);
    schema.Required("boxIconSprites", _boxIconSprites);
}

void MailCell::UpdateCell(const MailData& mail) {
    const bool isOpened = std::ranges::count(_player->openedMailList, mail.inDate) > 0;
    // Show comes first, because it sets the date's colour, which the left icon copies below.
    Show({mail, {}, true}, isOpened);
    _dateText->SetArgument("value", (mail.expirationDate - _clock->GetServerUtcTime()).Days());
    _leftIcon->SetColor(_dateText->GetColor());
    _boxIconBgImage->SetSprite(_boxIconSprites.at(!isOpened));
    _boxIconBgImage->Self().SetActive(!mail.itemList.empty());
}

void NoticeCell::UpdateCell(const NoticeData& notice) {
    Show({{}, notice, false}, std::ranges::count(_player->openedNoticeList, notice.uuid) > 0);
    _dateText->SetText(notice.postingDate.Format("yyyy-MM-dd"));
}

}  // namespace ww
