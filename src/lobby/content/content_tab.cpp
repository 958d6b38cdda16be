/*
 * Lists the contents as cards and opens the one that is pressed. A cell does not call the tab but
 * fires a signal, to which the tab subscribes in PreInit; the handler then checks the locks of
 * that content before it shows a popup. A refusal ends in a notice to the player, never in an
 * exception.
 */
#include "lobby/content/content_tab.h"

#include "backend/models/player_model.h"
#include "data/config/local_config.h"
#include "data/config/remote_config.h"
#include "engine/async/signal_bus.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/text/number_text.h"
#include "foundation/popups/popup_manager2.h"
#include "lobby/content/content_cell.h"
#include "lobby/content/content_popup.h"

namespace ww {

WW_COMPONENT(ContentScrollView);
WW_COMPONENT(ContentTab);

void ContentScrollView::PreInit() {
    PreInitCallback = [](RecyclingListViewItem& item) { dynamic_cast<ContentCell&>(item).PreInitCell(); };
    ItemCallback = [](RecyclingListViewItem& item, int line) {
        // The line number itself is the content type, so the enum has to run from 0 without gaps,
        // in the order of the cards.
        dynamic_cast<ContentCell&>(item).UpdateCell(static_cast<ContentType>(line));
    };
    SetLineCount(_contentSetting->contentDic.Count());
}

void ContentTab::Describe(Schema& schema) {
    schema.Field("contentScrollView", _contentScrollView);
}

void ContentTab::PreInit() {
    MainSceneTab::PreInit();
    _contentScrollView->PreInit();
    _signals->Subscribe<OnPressedContentCellSignal>(this, &ContentTab::OnPressedContentCell);
}

void ContentTab::Init() {
    MainSceneTab::Init();
    _contentScrollView->Init();
}

void ContentTab::OnPressedContentCell(const OnPressedContentCellSignal& signal) {
    switch (signal.contentType) {
        case ContentType::Gold:
            if (IsUnlocked(LocalConfig::GoldContentLock)) ShowGoldDungeon();
            return;
        case ContentType::Ranking:
            // The remote lock goes first: while it is on, the player reads that the content is
            // coming, whatever stage they have reached.
            if (RemoteConfig::Get().RankingLock)
                _signals->Fire(SystemSignal{"system_ComingSoon"});
            else if (IsUnlocked(LocalConfig::RankingContentLock))
                _popups->ShowPopup("RankingPopup");
            return;
        case ContentType::ComingSoon:
            return;
    }
    // Every case above returns, so only a value without a case gets here.
    Fail("contentType: there is no content {}", ToString(signal.contentType));
}

void ContentTab::ShowGoldDungeon() {
    try {
        // Throws before the popup is shown, since ContentPopup::Select cannot clamp a floor within
        // an empty list.
        _contentSetting->RequireGoldFloors();
    } catch (const std::exception& error) {
        Log::Warning("the gold dungeon cannot be shown: {}", error.what());
        return _signals->Fire(SystemSignal{"system_DungeonUnreadable"});
    }
    _popups->ShowPopup<ContentPopup>().Init(ContentType::Gold);
}

bool ContentTab::IsUnlocked(const char* lockStage) {
    // The lock stage itself is enough: with a lock of "30", a maximum of 30 opens the content and
    // 29 brings the notice, which is given the same text.
    if (_player->maxStage >= ParseInt(lockStage)) return true;
    _signals->Fire(SystemSignal{"system_ContentLock", lockStage});
    return false;
}

}  // namespace ww
