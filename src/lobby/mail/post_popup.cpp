/*
 * Runs the mailbox: two tabs of posts and a view for the one being read. Rows and the detail view
 * only fire signals; PostPopup answers them, asks the post manager and changes the views once the
 * answer arrives. Because answers come late, _headerType records which tab is selected, and a late
 * answer for the other tab still fills its list but leaves the shared empty text alone.
 */
#include "lobby/mail/post_popup.h"

#include "backend/online/back_end_post_manager.h"
#include "data/item/item_util.h"
#include "data/rogue_like_util.h"
#include "data/setting/item_setting.h"
#include "data/setting/store_setting.h"
#include "engine/text/localized_text.h"
#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "lobby/mail/post_cells.h"
#include "lobby/system/loading_view.h"
#include "lobby/widgets/quick_generate_scroll_view.h"
#include "services/client/answer.h"

namespace ww {

WW_COMPONENT(PostInfoPopupView);
WW_COMPONENT(PostPopup);

void PostInfoPopupView::Describe(Schema& schema) {
    schema.Field("titleText", _titleText);
    schema.Field("mailContentText", _mailContentText);
    schema.Field("noticeContentText", _noticeContentText);
    schema.Field("mailObject", _mailObject);
    schema.Field("noticeObject", _noticeObject);
    schema.Field("itemInfoScrollView", _itemInfoScrollView);
    schema.Handler("OnPressedBackKey", this, &PostInfoPopupView::OnPressedBackKey);
    schema.Handler("OnPressedReceiveButton", this, &PostInfoPopupView::OnPressedReceiveButton);
}

void PostInfoPopupView::PreInit() {
    _itemInfoScrollView->PreInit();
}

// Draws either kind of post. For a notice the mail half of the signal is the empty one its row put
// there, so the item list is filled with nothing.
void PostInfoPopupView::Show(const OnPressedPostCellSignal& post) {
    Self().SetActive(true);
    _mailObject->SetActive(post.isMail);
    _noticeObject->SetActive(!post.isMail);
    SetExcerpt(*_titleText, post.isMail ? post.mailData.title : post.noticeData.title);
    Text& content = post.isMail ? *_mailContentText : *_noticeContentText;
    content.SetText(post.isMail ? post.mailData.content : post.noticeData.content);
    // The scroll view keeps its offset between posts, so a new text would otherwise open partway
    // down.
    content.Self().GetInParent<ScrollView>()->SetOffset(0);

    _mailInDate = post.mailData.inDate;
    ItemCounts items;
    for (const auto& [itemId, count] : post.mailData.itemList) {
        // What neither the catalogue nor the store knows cannot be drawn; the claim tells the player of it.
        const bool isKnown = Contains(itemId, "qv_") ? _storeSetting->GetStoreCellInfoOrNull(itemId) != nullptr
                                                     : _itemSetting->ItemDataDic.Contains(itemId);
        if (isKnown) ItemUtil::ContainCheckAdd(items, itemId, count);
    }
    _itemInfoScrollView->Init(std::move(items));
}

void PostInfoPopupView::OnPressedReceiveButton() {
    // Sends only the mail's key. The view stays open until PostPopup has the result of the claim.
    _signals->Fire(OnPressedPostReceiveSignal{_mailInDate});
}

void PostPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    _tabs.Describe(schema);
    schema.Field("mailScrollView", _mailScrollView);
    schema.Field("noticeScrollView", _noticeScrollView);
    schema.Field("emptyText", _emptyText);
    schema.Field("postInfoPopupView", _postInfoPopupView);
    schema.Handler("OnPressedPostHeader", this, &PostPopup::Init);
}

void PostPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _mailScrollView->PreInit();
    _noticeScrollView->PreInit();
    _postInfoPopupView->PreInit();
    _signalBus->Subscribe<OnPressedPostCellSignal>(this, &PostPopup::Open);
    _signalBus->Subscribe<OnPressedPostReceiveSignal>(this, &PostPopup::Receive);
}

void PostPopup::ShowWill() {
    PopupBase2::ShowWill();
    // Closes a detail view left open the last time.
    _postInfoPopupView->OnPressedBackKey();
    Init(PostHeaderType::Mail);
}

void PostPopup::OnPressedBackKey() {
    // With a post open, the back key returns to the list and leaves the mailbox itself open.
    if (_postInfoPopupView->Self().ActiveSelf())
        _postInfoPopupView->OnPressedBackKey();
    else
        PopupBase2::OnPressedBackKey();
}

void PostPopup::Init(PostHeaderType headerType) {
    // The tab buttons call this as a scene handler, so the value may come from scene data and is
    // checked before it is used as an index.
    if (!IsDefined(headerType)) Fail("headerType: {} is no tab of the mailbox", ToString(headerType));
    // On a change of tab the old tab's empty text goes at once, before the new list arrives. On a
    // reload of the same tab it stays, so it does not flicker. The new type must be stored before
    // loading starts, since ShowEmptyText compares with it.
    if (std::exchange(_headerType, headerType) != headerType) _emptyText->Self().SetActive(false);
    _tabs.Select(static_cast<int>(headerType));
    headerType == PostHeaderType::Mail ? RefreshMail(true) : RefreshNotice();
}

void PostPopup::RefreshMail(bool showLoadingView) {
    if (showLoadingView) _loadingView->Show();
    // Finally hides the loading view after a failure as well. It repeats the flag, so that a quiet
    // refresh does not hide a loading view it never showed.
    _post->GetMailDataList().Then(this, &PostPopup::OnMailLoaded).Finally(this, [=, this] {
        if (showLoadingView) _loadingView->Hide();
    });
}

void PostPopup::RefreshNotice() {
    _post->GetNoticeDataList().Then(this, &PostPopup::OnNoticesLoaded);
}

void PostPopup::OnMailLoaded(const std::vector<MailData>& mails) {
    ShowEmptyText(PostHeaderType::Mail, mails.empty());
    // The red dot follows the mail whatever tab is selected, and also when the popup is closed.
    _signalBus->Fire(NotiSignal{NotiType::Post, !mails.empty()});
    _mailScrollView->Init(mails);
    _post->ClearSeenMailList(mails);
}

void PostPopup::OnNoticesLoaded(const std::vector<NoticeData>& notices) {
    ShowEmptyText(PostHeaderType::Notice, notices.empty());
    _noticeScrollView->Init(notices);
    _post->ClearSeenNoticeList(notices);
}

void PostPopup::ShowEmptyText(PostHeaderType tab, bool isEmpty) {
    // If the player goes from Mail to Notice while mail is loading, the mail's answer ends here,
    // and the text keeps waiting for the notices.
    if (tab != _headerType) return;
    // The key carries the tab's name, as in post_Mail_Empty.
    _emptyText->SetKey("UI", fmt::format("post_{}_Empty", ToString(tab)));
    _emptyText->Self().SetActive(isEmpty);
}

void PostPopup::Open(const OnPressedPostCellSignal& post) {
    // The post is captured by value, because the signal may be gone by the time the answer comes.
    // The detail view appears only if opening succeeded.
    _post->OpenPost(post).Then(this, [=, this] { _postInfoPopupView->Show(post); });
}

void PostPopup::Receive(const OnPressedPostReceiveSignal& signal) {
    _loadingView->Show();
    _post->ReceiveMail(signal.indate)
        .Finally(this, [this] { _loadingView->Hide(); })
        .Then(this,
              [this] {
                  // The claimed mail's view closes and the list is loaded anew, so that it no
                  // longer offers a mail already claimed.
                  _postInfoPopupView->OnPressedBackKey();
                  Init(PostHeaderType::Mail);
              })
        .Catch(this, &PostPopup::OnReceiveFailed);
}

// Sorts a failed claim into three answers, and the order counts: a lost sign-in is handled first
// and ends the matter, then a mail that no longer exists, then everything else.
void PostPopup::OnReceiveFailed(const std::exception& failure) {
    // The claim has taken the road of a failed save, to a new sign-in or a notice.
    if (RogueLikeUtil::NeedsNewSignIn(failure)) return _signalBus->Fire(SaveFailedSignal{FailedSave::SignInEnded});
    // The mail and its detail view stay, for another try.
    const auto* refusal = dynamic_cast<const BackEndException*>(&failure);
    // An error of another type gives a null refusal and so is not taken for a missing mail.
    const bool isGone = refusal && IntOrZero(refusal->StatusCode) == status::kNotFound;
    _signalBus->Fire(isGone ? SystemSignal{"system_PostGone"} : FailedRequestSignal(failure, "system_PostRefused"));
}

}  // namespace ww
