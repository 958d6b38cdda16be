/*
 * Shows granted items in a list that grows with their number, and on dismissal sends icons flying
 * to the currency bar. `Show` runs on a signal and keeps the items in `_itemDic`, from which
 * `Hide` later picks the currency. `FlyOut` launches the icons one after another, and each runs
 * its own tween sequence. `_flyingGroup` marks a flight in progress; `StopFlyOut` clears it when
 * the last icon lands, when a new reward comes or when the component is disabled.
 */
#include "lobby/rewards/reward_popup.h"

#include <algorithm>

#include "data/item/item_util.h"
#include "data/media/sound_manager.h"
#include "engine/async/signal_bus.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect_transform.h"
#include "lobby/main/currency_bar.h"
#include "lobby/widgets/quick_generate_scroll_view.h"

namespace ww {
namespace {

constexpr int kColumns = 4;
/// Beyond the most rows that the screen holds, the list scrolls.
constexpr int kMinRows = 2, kMaxRows = 6;
constexpr float kListWidth = 860, kRowHeight = 223;
/// Of the list's top edge at its smallest; it grows evenly up and down.
constexpr float kListTop = 278;

/// The first of these that a reward holds is the one that flies.
constexpr std::pair<ItemType, CurrencyType> kFlyingCurrencies[] = {
    {ItemType::Gold, CurrencyType::Gold}, {ItemType::Dia, CurrencyType::Dia}, {ItemType::Energy, CurrencyType::Energy}};

}  // namespace

WW_COMPONENT(RewardPopup);

void RewardPopup::Describe(Schema& schema) {
    schema.Field("popupObject", _popupObject);
    schema.Field("quickGenerateScrollView", _quickGenerateScrollView);
    schema.Field("scrollViewRectTransform", _scrollViewRectTransform);
    schema.Required("effectObject", _effectObject);
    schema.Field("randomRange", _randomRange);
    schema.Field("firstTime", _firstTime);
    schema.Field("scale", _scale);
    schema.Field("stayDelay", _stayDelay);
    schema.Field("secTime", _secTime);
    schema.Field("showDelay", _showDelay);
    schema.Handler("Hide", this, &RewardPopup::Hide);
}

void RewardPopup::Initialize() {
    _quickGenerateScrollView->PreInit();
    _signals->Subscribe<RewardDictionarySignal>(this, &RewardPopup::Show);
    _signals->Subscribe<RewardHideSignal>(this,
                                          [this](const RewardHideSignal& signal) { Self().SetActive(signal.Hide); });
}

void RewardPopup::Show(const RewardDictionarySignal& signal) {
    // An empty reward leaves a popup that is already open, and any flight, untouched.
    if (signal.dictionary.Empty()) return;
    StopFlyOut();
    _itemDic = signal.dictionary;
    FitList();
    _quickGenerateScrollView->Init(_itemDic);
    _popupObject->SetActive(true);
    if (IsShown()) _quickGenerateScrollView->PopIn();
    SoundManager::Instance()->Play("UI/Reward", SoundManager::SoundType::UI);
}

void RewardPopup::FitList() {
    // Rounds up to full rows: 9 items make (9 + 3) / 4 = 3 rows. 3 items would make 1, raised to
    // 2, and 30 would make 8, cut to 6.
    const int rows = std::clamp((_itemDic.Count() + kColumns - 1) / kColumns, kMinRows, kMaxRows);
    _scrollViewRectTransform->SetSize({kListWidth, kRowHeight * static_cast<float>(rows)});
    // The top edge rises by half of the added height: 3 rows are 669 high with the top at 389.5,
    // against 446 and 278 for 2 rows.
    _scrollViewRectTransform->SetAnchoredPosition({0, kListTop + kRowHeight / 2 * static_cast<float>(rows - kMinRows)});
}

void RewardPopup::Hide() {
    // The component itself stays active, because disabling it would run `OnDisable` and end the
    // flight that starts below.
    _popupObject->SetActive(false);
    for (const auto& [item, currency] : kFlyingCurrencies) {
        if (!_itemDic.Contains(ItemUtil::GetItemId(item))) continue;
        StartRoutine(FlyOut(currency));
        return;
    }
}

Routine RewardPopup::FlyOut(CurrencyType type) {
    SoundManager::Instance()->Play("UI/Got_Reward", SoundManager::SoundType::UI);
    // The currency's enum value is the index, so the groups must be in the order of
    // `CurrencyType`.
    _flyingGroup = _effectObject.at(static_cast<size_t>(type));
    _flyingGroup->SetActive(true);
    const std::vector<Ref<Object>> icons = _flyingGroup->Children();
    // Hides the whole group first, so that no icon is seen before its launch.
    for (const Ref<Object>& icon : icons) icon->SetActive(false);
    for (const Ref<Object>& icon : icons) {
        Launch(*icon, type, icon == icons.back());
        co_await Seconds(_showDelay);
    }
}

void RewardPopup::Launch(Object& icon, CurrencyType type, bool isLast) {
    icon.SetActive(true);
    icon.SetLocalPosition({});
    const Vec2 scatter{Random::Range(-_randomRange, _randomRange), Random::Range(-_randomRange, _randomRange)};
    // A `Join` runs alongside the step before it: the icon scatters while it grows, waits, then
    // flies to the bar while it returns to scale 1.
    Sequence(icon)
        .Append(TweenLocalMove(icon, scatter, _firstTime))
        .Join(TweenScale(icon, _scale, _firstTime))
        .AppendInterval(_stayDelay)
        .Append(TweenMove(icon, _currencyBar->Icon(type).Position(), _secTime).SetEase(Ease::InCubic))
        .Join(TweenScale(icon, 1, _secTime))
        .OnComplete(this, [=, this, arrived = Ref<Object>(&icon)] {
            arrived->SetActive(false);
            // The icons share the same durations, so the one launched last lands last and can end
            // the flight for the group. The earlier ones signal the bar as they land.
            if (isLast)
                StopFlyOut();
            else
                _signals->Fire(CurrencyBarEffectSignal{type});
        });
}

void RewardPopup::StopFlyOut() {
    // Emptying the field first makes a repeated call do nothing.
    const Ref<Object> group = std::exchange(_flyingGroup, nullptr);
    if (!group) return;
    // The routine goes before the tweens, or it could launch another icon after they were killed.
    StopAllRoutines();
    KillTweensUnder(*group);
    for (const Ref<Object>& icon : group->Children()) icon->SetLocalPosition({});
    group->SetActive(false);
}

}  // namespace ww
