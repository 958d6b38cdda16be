#pragma once

#include "backend/signals.h"
#include "foundation/popups/popup_base2.h"
#include "lobby/widgets/popup_header.h"

namespace ww {

class BackEndPostManager;
class ItemSetting;
class LoadingView;
class LocalizedText;
class MailScrollView;
class NoticeScrollView;
class QuickGenerateScrollView;
class StoreSetting;

WW_ENUM(PostHeaderType, Mail, Notice);

/// One mail with its items, or one notice, in full.
class PostInfoPopupView final : public Component {
public:
    void Describe(Schema& schema) override;

    void PreInit();
    void Show(const OnPressedPostCellSignal& post);
    void OnPressedBackKey() { Self().SetActive(false); }

private:
    void OnPressedReceiveButton();

    Ref<Text> _titleText, _mailContentText, _noticeContentText;
    Ref<Object> _mailObject, _noticeObject;
    Ref<QuickGenerateScrollView> _itemInfoScrollView;
    Inject<SignalBus> _signals;
    Inject<ItemSetting> _itemSetting;
    Inject<StoreSetting> _storeSetting;

    std::string _mailInDate;
};

/// The operators' mail and notices. It also keeps the mail's red dot, for which the battle tab calls `RefreshMail`
/// while it is closed.
class PostPopup final : public PopupBase2 {
public:
    void Describe(Schema& schema) override;
    void PreInit(RectTransform& popupCanvasTrs, float dimmingTime) override;
    void ShowWill() override;
    void OnPressedBackKey() override;

    /// Selects the tab and loads it.
    void Init(PostHeaderType headerType);
    /// A list that cannot be loaded stays as it was.
    void RefreshMail(bool showLoadingView);
    void RefreshNotice();

private:
    void OnMailLoaded(const std::vector<MailData>& mails);
    void OnNoticesLoaded(const std::vector<NoticeData>& notices);
    /// Ignored unless that tab is still the selected one.
    void ShowEmptyText(PostHeaderType tab, bool isEmpty);
    void Open(const OnPressedPostCellSignal& post);
    void Receive(const OnPressedPostReceiveSignal& signal);
    /// Tells the player of a refused claim; other errors go on.
    void OnReceiveFailed(const std::exception& failure);

    PopupTabs _tabs;
    Ref<MailScrollView> _mailScrollView;
    Ref<NoticeScrollView> _noticeScrollView;
    Ref<LocalizedText> _emptyText;
    Ref<PostInfoPopupView> _postInfoPopupView;

    Inject<BackEndPostManager> _post;
    Inject<LoadingView> _loadingView;

    PostHeaderType _headerType = PostHeaderType::Mail;
};

}  // namespace ww
