/*
 * Draws two tabs from the quest model and passes presses on to the quest rules. `Init` is the
 * centre: it sets the red dots, selects the tab, sorts and shows its rows, and picks the sprite of
 * the receive-all button. Rows and boxes reach the popup through signals that `PreInit` subscribes
 * to, and an update signal leads back to `Init` with its own tab. Claims that belong to a day pass
 * `TurnedDay` first, so a popup left open past midnight is redrawn instead of claiming.
 */
#include "lobby/quests/quest_popup.h"

#include <algorithm>

#include "backend/online/back_end_util_manager.h"
#include "engine/core/log.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "lobby/daily/daily_manager.h"
#include "lobby/generator/item_generator_popup.h"
#include "lobby/main/main_screen.h"
#include "lobby/quests/quest_cells.h"
#include "lobby/widgets/item_toast_popup.h"

namespace ww {

WW_COMPONENT(QuestPopup);

void QuestPopup::Describe(Schema& schema) {
    PopupBase2::Describe(schema);
    _tabs.Describe(schema);
    schema.Required("notis", _notis);
    schema.Field("dailyQuestScrollView", _dailyQuestScrollView);
    schema.Field("achievementScrollView", _achievementScrollView);
    schema.Field("dailyQuestRewardArea", _dailyQuestRewardArea);
    schema.Field("itemToastPopup", _itemToastPopup);
    schema.Field("allButtonImage", _allButtonImage);
    schema.Required("allButtonDimmingSprites", _allButtonDimmingSprites);
    schema.Field("timeText", _timeText);
    // A header press lands in `Init` with its tab, so switching a tab and refreshing it take the
    // same path.
    schema.Handler("OnPressedPostHeader", this, &QuestPopup::Init);
    schema.Handler("OnPressedReceiveAll", this, &QuestPopup::OnPressedReceiveAll);
}

void QuestPopup::PreInit(RectTransform& popupCanvasTrs, float dimmingTime) {
    PopupBase2::PreInit(popupCanvasTrs, dimmingTime);
    _dailyQuestScrollView->PreInit();
    _achievementScrollView->PreInit();
    _signalBus->Subscribe<DailyQuestReceiveSignal>(this, &QuestPopup::DailyQuestReceive);
    // An achievement belongs to no day, so its claim goes through without `TurnedDay`.
    _signalBus->Subscribe<AchievementReceiveSignal>(
        this, [this](const AchievementReceiveSignal& signal) { _quests->ReceiveAchievement(signal.type); });
    // An update also selects its tab: a daily update that arrives while the achievements are open
    // switches the popup to the daily quests.
    _signalBus->Subscribe<UpdateDailyQuestSignal>(this, [this] { Init(QuestTabType::Daily); });
    _signalBus->Subscribe<UpdateAchievementSignal>(this, [this] { Init(QuestTabType::Achievement); });
    _signalBus->Subscribe<OnPressedDailyRewardCellSignal>(this, &QuestPopup::DailyRewardReceive);
}

void QuestPopup::ShowWill() {
    PopupBase2::ShowWill();
    _itemToastPopup->Close();
    // Today's quests, also in a lobby opened the day before.
    _dailyManager->TurnDay();
    // Comes after `TurnDay`, because the time and the rows are both read from `_quest`.
    ShowTimeLeft();
    Init(QuestTabType::Daily);
}

void QuestPopup::Init(QuestTabType headerType) {
    // The branch below takes whatever is not `Daily` for the achievements, so an undefined value
    // would otherwise pass as that tab.
    if (!IsDefined(headerType)) Fail("headerType: {} is no quest tab", ToString(headerType));
    ShowRedDots();
    _headerType = headerType;
    _tabs.Select(static_cast<int>(headerType));
    headerType == QuestTabType::Daily ? ShowDailyQuests() : ShowAchievements();
    _allButtonImage->SetSprite(_allButtonDimmingSprites.at(HasClaim(headerType) ? 0 : 1));
}

// The two checks report a gap by throwing. The first throw ends the pass, so when the daily quests
// fail, the achievements are not looked at.
bool QuestPopup::IsReadable() const {
    try {
        _setting->RequireDailyQuests();
        _setting->RequireAchievements();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("the quests cannot be shown: {}", error.what());
        return false;
    }
}

// Walks the enum and not the model's dictionaries, so the rules are also asked about a type that
// has no row in the model.
bool QuestPopup::HasClaim(QuestTabType tab) const {
    if (tab == QuestTabType::Daily)
        return std::ranges::any_of(EnumValues<DailyQuestType>(),
                                   [this](DailyQuestType type) { return _quests->CanReceiveDailyQuest(type); });
    return std::ranges::any_of(EnumValues<AchievementType>(),
                               [this](AchievementType type) { return _quests->CanReceiveAchievement(type); });
}

void QuestPopup::ShowRedDots() {
    // Both tabs are asked whichever is open, since the signal joins them: a claim waiting in the
    // closed tab keeps the dot lit.
    const bool daily = HasClaim(QuestTabType::Daily), achievement = HasClaim(QuestTabType::Achievement);
    _notis.at(0)->SetActive(daily);
    _notis.at(1)->SetActive(achievement);
    _signalBus->Fire(NotiSignal{NotiType::Quest, daily || achievement});
}

void QuestPopup::ShowTimeLeft() {
    // Past midnight the quests stand until the day is turned.
    const TimeSpan left =
        std::max(_quest->lastQuestResetTime.Date().AddDays(1) - _clock->GetServerUtcTime(), TimeSpan{});
    // With a reset at 09:15 and a server time of 21:30 the same day, 2 hours 30 minutes are left,
    // shown as "02" and "30". Days are folded into the hours, so exactly one day reads "24" and
    // not "00". Seconds are dropped.
    _timeText->SetArguments({{"hour", fmt::format("{:02}", left.Days() * 24 + left.Hours())},
                             {"min", fmt::format("{:02}", left.Minutes())}});
}

void QuestPopup::ShowDailyQuests() {
    std::vector<DailyQuestCell::Row> rows(_quest->dailyQuestDic.begin(), _quest->dailyQuestDic.end());
    std::ranges::sort(rows, {}, [this](const DailyQuestCell::Row& row) {
        // Tuples compare from the left, and false sorts before true. A claimable quest gives
        // (false, false), an unfinished one (false, true), and a claimed one starts with true, so
        // they appear in that order; the type settles ties.
        return std::tuple(row.second == QuestModel::kClaimed, !_quests->CanReceiveDailyQuest(row.first), row.first);
    });
    _dailyQuestScrollView->Init(std::move(rows));
    _dailyQuestRewardArea->UpdateGauge(_quest->dailyPoint);
}

void QuestPopup::ShowAchievements() {
    std::vector<AchievementCell::Row> rows(_quest->achievementDic.begin(), _quest->achievementDic.end());
    std::ranges::sort(rows, {}, [this](const AchievementCell::Row& row) {
        // The same order as for the daily rows, but `MaxLvCheck` on the level takes the place of
        // the claimed mark as the first key.
        return std::tuple(_setting->MaxLvCheck(row.first, row.second.level), !_quests->CanReceiveAchievement(row.first),
                          row.first);
    });
    _achievementScrollView->Init(std::move(rows));
}

bool QuestPopup::TurnedDay() {
    if (!_dailyManager->TurnDay()) return false;
    ShowTimeLeft();
    // Keeps the open tab, unlike `ShowWill`, which goes back to the daily one.
    Init(_headerType);
    _signalBus->Fire(SystemSignal{"system_Quest_NewDay"});
    return true;
}

void QuestPopup::OnPressedReceiveAll() {
    // On the achievements tab a turned day must not swallow the press, so the day is checked for
    // the daily tab alone.
    if (_headerType == QuestTabType::Daily && TurnedDay()) return;
    if (HasClaim(_headerType)) _quests->ReceiveAllQuest(_headerType);
}

void QuestPopup::DailyQuestReceive(const DailyQuestReceiveSignal& signal) {
    if (!signal.isClaim) return GoTo(signal.type);
    if (TurnedDay()) return;
    // Read now and captured by value: the continuation can run after this call, when the reference
    // `signal` may no longer be valid.
    const int points = _setting->dailyQuestInfoDic.At(signal.type).rewardCount;
    _quests->ReceiveDailyQuest(signal.type).Then(this, [this, points] {
        _signalBus->Fire(RewardDictionarySignal{{{DailyQuestCell::kPointItem, points}}});
    });
}

void QuestPopup::DailyRewardReceive(const OnPressedDailyRewardCellSignal& signal) {
    // A chart from the service that lacks the box's row; the box then says so, and opens nothing.
    const std::string* reward = _setting->GetDailyReward(signal.index);
    if (!reward) return _signalBus->Fire(SystemSignal{"system_RewardUnreadable"});
    if (TurnedDay()) return;
    // A box that can't be claimed and whose index is not in `dailyQuestRewardList` shows what it
    // holds, at the x of the press. One already in that list gets neither a claim nor a toast.
    if (_quests->CanReceiveDailyReward(signal.index)) {
        _quests->ReceiveDailyReward(signal.index);
        _dailyQuestRewardArea->UpdateGauge(_quest->dailyPoint);
    } else if (std::ranges::count(_quest->dailyQuestRewardList, signal.index) == 0) {
        _itemToastPopup->Show(signal.x, *reward);
    }
}

void QuestPopup::GoTo(DailyQuestType type) {
    // Closes this popup before any target opens. For the first two cases below that is the whole
    // job.
    OnPressedBackKey();
    switch (type) {
        case DailyQuestType::Login:
        case DailyQuestType::MainStagePlay:
            return;
        case DailyQuestType::GoldDungeonPlay:
            return _mainScreen->ChangeTab(MainTapType::Content);
        case DailyQuestType::UpgradeEquipment:
            return _mainScreen->ChangeTab(MainTapType::Equipment);
        case DailyQuestType::ItemGeneratorClaim:
            _popupManager->ShowPopup("ItemGeneratorPopup");
            return;
        case DailyQuestType::QuickGenerate:
            _popupManager->ShowPopup<ItemGeneratorPopup>().OnPressedQuickCreate();
            return;
        case DailyQuestType::DailyShop:
        case DailyQuestType::GachaEquipment:
            return _mainScreen->ChangeTab(MainTapType::Store);
    }
    // The cases all return and there is no default, so just a value without a case gets here.
    Fail("type: there is no daily quest {}", ToString(type));
}

}  // namespace ww
